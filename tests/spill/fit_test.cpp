// Every text the program can put into a control of fixed size fits it, in the
// font the program really uses: the font is installed as main does, the widths
// come from the controls and their style, the texts are every one the rules
// can show there. A caption that sizes itself fits the room up to the next
// control on its right; the menu titles fit the 25 px menu bar. At every
// scale the suite runs it at (tests/spill/CMakeLists.txt): the layout's
// places and sizes times the scale, rounded.
#include "look/appfont.h"
#include "tables/layout.h"
#include "tables/windowtexts.h"
#include "widgets/colorbox.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <vector>

namespace {

// QLineEdit keeps 2 px free on each side of its text and 1 px for the cursor
// after it; its text is shown whole only within what remains.
constexpr int LineEditInnerMargin = 2;
constexpr int LineEditCursorRoom = 1;
// The colour list draws its sample, then 4 px, then the name.
constexpr int ComboIconGap = 4;

// A length of the layout at the suite's scale.
int Scaled(int length) {
  return int(std::lround(length * SuiteLayoutScale()));
}

QFont Styled(TFontRole role) {
  QFont font = WindowFont();
  font.setPixelSize(Scaled(FontStyles[role].PixelSize));
  font.setBold(FontStyles[role].Bold);
  font.setUnderline(FontStyles[role].Underline);
  return font;
}

int EditRoom(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  return contents.marginsRemoved(edit->textMargins()).width() - 2 * LineEditInnerMargin - LineEditCursorRoom;
}

// What the style itself asks around a caption: the button's margins and
// frame; and at the least what it asks for the caption in the layout's
// font, at the scale.
int ButtonNeed(QPushButton* button, const QString& caption) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, caption);
  const int around = button->style()
                         ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, text.height()), button)
                         .width();
  QFont layoutFont = button->font();
  layoutFont.setPixelSize(FontStyles[frDefault].PixelSize);
  option.text = caption;
  const QSize inLayout = QFontMetrics(layoutFont).size(Qt::TextShowMnemonic, caption);
  const int least =
      button->style()->sizeFromContents(QStyle::CT_PushButton, &option, inLayout, button).width();
  return std::max(text.width() + around, Scaled(least));
}

int ComboRoom(QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.rect = combo->rect();
  option.editable = false;
  option.frame = combo->hasFrame();
  option.iconSize = combo->iconSize();
  const QRect field =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  return field.width() - combo->iconSize().width() - ComboIconGap;
}

// A control of layout.h's text table, by name.
const TControlEntry& Entry(const char* name) {
  for (const TControlEntry& entry : TextControls)
    if (QLatin1String(entry.Name) == QLatin1String(name))
      return entry;
  qFatal("no control %s in the layout", name);
}

std::vector<QString> Tasks(const char* suffix) {
  std::vector<QString> tasks;
  for (int a = 7; a <= 19; ++a)
    for (int b = 7; b <= 19; ++b)
      tasks.push_back(QStringLiteral("%1 + %2").arg(a).arg(b) + QString::fromLatin1(suffix));
  return tasks;
}

std::vector<QString> RoundCaptions() {
  std::vector<QString> captions = {QStringLiteral("Ronn.")};
  for (int p = 1; p <= MaxPlayers; ++p)
    captions.push_back(QStringLiteral("Ronn 99: SPILLER %1").arg(p));
  return captions;
}

// Pixels of the rectangle darker than the background: the letters.
int Ink(const QImage& image, const QRect& r, QColor background, int* top = nullptr, int* bottom = nullptr) {
  int ink = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (background.lightness() - image.pixelColor(x, y).lightness() > 60) {
        ++ink;
        if (top && bottom) {
          *top = std::min(*top, y);
          *bottom = std::max(*bottom, y);
        }
      }
  return ink;
}

// One control and every text it can show; Room is the width the text may take.
struct TFitCase {
  QString Control;
  QFont Font;
  int Room;
  int Height;
  std::vector<QString> Texts;
};

} // namespace

class TFitTest : public QObject, TScriptedWindow {
  Q_OBJECT

  template <class T> T* Control(const char* name) { return Find<T>(*Window, QString::fromLatin1(name)); }
  // The colour picker, which the window makes when it first shows it.
  QComboBox* Picker() {
    Window->ShowColorPicker(InitialColors[0]);
    return Control<QComboBox>("cobColors");
  }

  TFitCase Edit(const char* name, std::vector<QString> texts) {
    auto* edit = Control<QLineEdit>(name);
    return {QString::fromLatin1(name), edit->font(), EditRoom(edit), edit->height(), std::move(texts)};
  }

  // A caption the scene draws, in the font of a role (plain, or bold when its
  // step is highlighted), with the room from its left up to `right` (the next
  // control on its right), at the scale.
  TFitCase Caption(const char* name, TFontRole role, int left, int right, std::vector<QString> texts = {}) {
    const TSceneItem& item = Drawn(*Window, QString::fromLatin1(name));
    if (texts.empty())
      texts = {item.Text};
    const QFont font = SceneOf(*Window)->FontOf(role);
    return {QString::fromLatin1(name) + (font.bold() ? QStringLiteral(" bold") : QString()), font,
            Scaled(right) - Scaled(left), DrawnArea(*Window, QString::fromLatin1(name)).height(),
            std::move(texts)};
  }

  std::vector<TFitCase> CaptionCases() {
    const TRect steps = Entry("edMove").Rect; // the column of the step boxes
    std::vector<TFitCase> cases;
    for (const char* step : StepLabelNames)
      for (TFontRole role : {frDefault, frBold})
        cases.push_back(Caption(step, role, steps.Left, steps.Left + steps.Width));
    auto* colours = Control<QLabel>("laColors");
    cases.push_back({QStringLiteral("laColors"),
                     colours->font(),
                     Scaled(ColorBoxRect.Left) - Scaled(Entry("laColors").Rect.Left),
                     colours->sizeHint().height(),
                     {colours->text()}});
    cases.push_back(
        Caption("laPlayer", frRoundCaption, Entry("laPlayer").Rect.Left, ClientWidth, RoundCaptions()));
    cases.push_back(Caption("Label1", frUnderlined, Entry("Label1").Rect.Left, NameColumn.Left));
    cases.push_back(Caption("Label2", frUnderlined, Entry("Label2").Rect.Left, Entry("Label3").Rect.Left));
    cases.push_back(Caption("Label3", frUnderlined, Entry("Label3").Rect.Left, Entry("laPlayer").Rect.Left));
    return cases;
  }

  // The texts of the case that do not fit, each with its measure.
  static QStringList Misfits(const TFitCase& c) {
    const QFontMetrics metrics(c.Font);
    QStringList misfits;
    for (const QString& text : c.Texts) {
      const int width = metrics.horizontalAdvance(text);
      const int ink = metrics.tightBoundingRect(text).height();
      if (width > c.Room || ink > c.Height)
        misfits << QStringLiteral("%1: \"%2\" is %3 px, room %4 px; ink %5 px high, control %6")
                       .arg(c.Control, text)
                       .arg(width)
                       .arg(c.Room)
                       .arg(ink)
                       .arg(c.Height);
    }
    return misfits;
  }

  // The step boxes take the font their texts fit in with the turn's first
  // text, at Start at the latest: measured after it.
  std::vector<TFitCase> AllCases() {
    QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton);
    std::vector<TFitCase> cases = Cases();
    for (TFitCase& c : CaptionCases())
      cases.push_back(std::move(c));
    return cases;
  }

  std::vector<TFitCase> Cases() {
    std::vector<QString> moved;
    for (int face = 1; face <= 6; ++face)
      moved.push_back(QString::number(face) +
                      (face == 1 ? QStringLiteral(" Feld") : QStringLiteral(" Felder")));
    moved.push_back(QString::fromUtf8("Kann net réckelen!"));
    std::vector<QString> cells;
    for (int value : SumCellValues)
      cells.push_back(QString::number(value));
    std::vector<QString> colours;
    for (const char* name : WindowText::PickerColorNames)
      colours.push_back(QString::fromUtf8(name));
    const TRect task = TaskTextRect(1);
    const TRect cell = CellRect(0);
    const TControlEntry& title = Entry("StaticText1");
    return {
        Edit("edMove", moved),
        Edit("edCalc", Tasks(" = ?")),
        Edit("edResult", {QString::fromUtf8("Richteg Äntwert"), QString::fromUtf8("Falsch Äntwert")}),
        Edit("edMoveBack",
             {QString::fromUtf8("2 Felder zréckréckelen"), QString::fromUtf8("3 Felder zréckréckelen"),
              QString::fromUtf8("Op d'Feld vu virdrun zréckréckelen"),
              QString::fromUtf8("Zréck a nach eemol wierfelen")}),
        Edit("edPlayer1",
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}),
        Edit("edName1", {QStringLiteral("Spiller 1"), QStringLiteral("Spiller 2"),
                         QStringLiteral("Spiller 3"), QStringLiteral("Spiller 4")}),
        {QStringLiteral("task text"), Styled(frDefault), Scaled(task.Width), Scaled(task.Height), Tasks("")},
        {QStringLiteral("result cell"), Styled(frCell), Scaled(cell.Width), Scaled(cell.Height), cells},
        {QStringLiteral("title"),
         Styled(title.Font),
         Scaled(title.Rect.Width),
         Scaled(title.Rect.Height),
         {QString::fromUtf8(title.Caption)}},
        {QStringLiteral("cobColors"), Picker()->font(), ComboRoom(Picker()), Scaled(ColorItemHeight),
         colours},
    };
  }

private slots:
  void initTestCase() { InstallAppFont(); }
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // The program asks for a family that is installed and gets it, everywhere,
  // at the scale's size (a step box's a little smaller where its fixed
  // margins would leave its texts less room).
  void oneFontEverywhere() {
    const QString family = ChosenFamily();
    QVERIFY2(!family.isEmpty(), "neither Andika nor Liberation Sans is installed");
    QCOMPARE(QFontInfo(WindowFont()).family(), family);
    QWidget* menu = Window->menuBar()->findChild<QMenu*>(QStringLiteral("mOptions"));
    const std::vector<QWidget*> widgets = {Window.get(), Window->menuBar(), menu, Picker()->view(),
                                           Control<QWidget>("edCalc")};
    for (QWidget* widget : widgets) {
      QVERIFY2(QFontInfo(widget->font()).family() == family, widget->metaObject()->className());
      const int size = widget->font().pixelSize();
      QVERIFY2(widget->objectName() == QLatin1String("edCalc") ? size <= Scaled(17) && size >= Scaled(17) - 2
                                                               : size == Scaled(17),
               widget->metaObject()->className());
    }
  }

  void everyTextFitsItsControl() {
    for (const TFitCase& c : AllCases()) {
      const QStringList misfits = Misfits(c);
      QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }
  }

  // The measure is sharp: in a wider font of the same size, DejaVu Sans (the
  // usual desktop font), the longest move-back text is cut in the layout as
  // it stands (at a scale, the room its font leaves may take the wider one too).
  void aWiderFontIsCaught() {
    if (SuiteLayoutScale() != 1)
      QSKIP("shown in the layout as it stands");
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
      QSKIP("DejaVu Sans is not installed");
    QStringList misfits;
    for (TFitCase c : AllCases()) {
      c.Font.setFamilies({QStringLiteral("DejaVu Sans")});
      misfits << Misfits(c);
    }
    QVERIFY2(misfits.join(QLatin1Char('\n'))
                 .contains(QString::fromUtf8("edMoveBack: \"Op d'Feld vu virdrun zréckréckelen\" is ")),
             qPrintable(misfits.join(QLatin1Char('\n'))));
  }

  // The window is 592 px high with its 25 px menu bar (at the scale, each
  // times the scale), and each title is shown in the bar whole: as many
  // letter pixels as drawn unclipped, none on the first or last row of its
  // place in the bar.
  void menuTitlesFitTheBar() {
    QMenuBar* bar = Window->menuBar();
    QCOMPARE(Window->size(), QSize(Scaled(ClientWidth), Scaled(592)));
    QCOMPARE(bar->height(), Scaled(MenuBarHeight));
    QCOMPARE(Window->centralWidget()->geometry(),
             QRect(0, Scaled(MenuBarHeight), Scaled(ClientWidth), Scaled(592) - Scaled(MenuBarHeight)));
    const QPixmap grabbed = bar->grab(); // in device pixels
    const qreal ratio = grabbed.devicePixelRatio();
    const QImage shot = grabbed.toImage();
    const QColor background = shot.pixelColor(shot.width() - 2, shot.height() / 2);
    const QStringList titles = {QStringLiteral("Spill"), QStringLiteral("Astellungen"),
                                QString::fromUtf8("Hëllef")};
    QCOMPARE(bar->actions().size(), titles.size());
    for (QMenu* menu : bar->findChildren<QMenu*>()) // the popup menus keep the program's style
      QCOMPARE(menu->style(), QApplication::style());
    for (int i = 0; i < titles.size(); ++i) {
      QAction* title = bar->actions()[i];
      QCOMPARE(title->text(), titles[i]);
      const QRect place = bar->actionGeometry(title);
      QVERIFY2(!place.isEmpty() && bar->rect().contains(place),
               qPrintable(title->text())); // not behind a "more" button
      const QRect r = QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect();
      QImage free(r.width(), 3 * r.height(), QImage::Format_RGB32);
      free.fill(background);
      free.setDevicePixelRatio(ratio);
      QPainter painter(&free);
      painter.setFont(bar->font());
      painter.setPen(bar->palette().color(QPalette::ButtonText));
      painter.drawText(QRectF(QPointF(0, 0), QSizeF(free.size()) / ratio), Qt::AlignCenter, title->text());
      painter.end();
      free.setDevicePixelRatio(1);
      int top = r.bottom(), bottom = r.top();
      const int shown = Ink(shot, r, background, &top, &bottom);
      const int whole = Ink(free, free.rect(), background);
      const QString what = QStringLiteral("%1: %2 of %3 letter pixels, rows %4 to %5 of %6")
                               .arg(title->text())
                               .arg(shown)
                               .arg(whole)
                               .arg(top)
                               .arg(bottom)
                               .arg(r.height());
      // Drawn at another phase of a device grid of fractions of a pixel, a
      // line of letters may take a few more pixels; never fewer.
      const int more = ratio == std::floor(ratio) ? whole / 10 : whole / 5;
      QVERIFY2(shown >= whole - whole / 10 && shown <= whole + more && top > r.top() && bottom < r.bottom(),
               qPrintable(what));
    }
  }

  // At the smallest scale every text is still readable: no font of the
  // window below 9 px, where the strokes of the layout's 17 px texts still
  // reach their colour, and in the smallest the digits at least 7 px high (a
  // 5 x 7 matrix, the least ISO 9241-3 allows) with every two of them apart
  // in 3 or more half-inked pixels.
  void readableAtTheSmallestScale() {
    Window->SetLayoutScale(SmallestLayoutScale);
    QFont smallest = SceneOf(*Window)->FontOf(frDefault);
    std::vector<QFont> fonts;
    for (int role = 0; role < FontRoleCount; ++role)
      fonts.push_back(SceneOf(*Window)->FontOf(TFontRole(role)));
    for (QWidget* widget : Window->findChildren<QWidget*>())
      if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPushButton*>(widget) ||
          qobject_cast<QLabel*>(widget))
        fonts.push_back(widget->font());
    for (const QFont& font : fonts) {
      QVERIFY2(font.pixelSize() >= 9, qPrintable(QString::number(font.pixelSize())));
      if (font.pixelSize() < smallest.pixelSize())
        smallest = font;
    }
    const QFontMetrics metrics(smallest);
    QVERIFY(metrics.tightBoundingRect(QStringLiteral("0123456789")).height() >= 7);
    std::vector<QImage> digits;
    const QSize box(metrics.horizontalAdvance(QLatin1Char('0')) + 4, metrics.height() + 2);
    for (int d = 0; d <= 9; ++d) {
      QImage image(box, QImage::Format_Grayscale8);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setFont(smallest);
      painter.drawText(image.rect(), Qt::AlignCenter, QString::number(d));
      painter.end();
      digits.push_back(image);
    }
    for (int a = 0; a <= 9; ++a)
      for (int b = a + 1; b <= 9; ++b) {
        int apart = 0;
        for (int y = 0; y < box.height(); ++y)
          for (int x = 0; x < box.width(); ++x)
            apart += (qGray(digits[a].pixel(x, y)) < 128) != (qGray(digits[b].pixel(x, y)) < 128);
        QVERIFY2(apart >= 3, qPrintable(QStringLiteral("%1 and %2 at %3 px: %4 pixels apart")
                                            .arg(a)
                                            .arg(b)
                                            .arg(smallest.pixelSize())
                                            .arg(apart)));
      }
  }

  void buttonCaptionsFit() {
    struct TCase {
      const char* Button;
      std::vector<const char*> Captions;
    };
    const TCase cases[] = {{"btStart", {"Start", "Weider"}}, {"btDice", {"Wierfelen"}}};
    for (const TCase& c : cases) {
      QPushButton* button = Button(*Window, c.Button);
      for (const char* caption : c.Captions) {
        const int need = ButtonNeed(button, QString::fromLatin1(caption));
        QVERIFY2(
            need <= button->width(),
            qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(caption).arg(need).arg(button->width())));
      }
    }
  }
};

QTEST_MAIN(TFitTest)
#include "fit_test.moc"
