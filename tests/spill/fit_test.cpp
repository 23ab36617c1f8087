// Every text the program can put into a control of fixed size fits it, in the
// font the program really uses: the font is installed as main does, the widths
// come from the controls and their style, the texts are every one the rules
// can show there.
#include "appfont.h"
#include "colorbox.h"
#include "layout.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOption>

#include <vector>

namespace {

// QLineEdit keeps 2 px free on each side of its text and 1 px for the cursor
// after it; its text is shown whole only within what remains.
constexpr int LineEditInnerMargin = 2;
constexpr int LineEditCursorRoom = 1;
// The colour list draws its sample, then 4 px, then the name.
constexpr int ComboIconGap = 4;

QFont Styled(TFontRole role) {
  QFont font = WindowFont();
  font.setPixelSize(FontStyles[role].PixelSize);
  font.setBold(FontStyles[role].Bold);
  font.setUnderline(FontStyles[role].Underline);
  return font;
}

int EditRoom(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  return contents.marginsRemoved(edit->textMargins()).width() - 2 * LineEditInnerMargin - LineEditCursorRoom;
}

// What the style itself asks around a caption: the button's margins and frame.
int ButtonNeed(QPushButton* button, const QString& caption) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = caption;
  const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, caption);
  return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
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

  TFitCase Edit(const char* name, std::vector<QString> texts) {
    auto* edit = Control<QLineEdit>(name);
    return {QString::fromLatin1(name), edit->font(), EditRoom(edit), edit->height(), std::move(texts)};
  }

  std::vector<TFitCase> Cases() {
    std::vector<QString> moved;
    for (int face = 1; face <= 6; ++face)
      moved.push_back(QString::number(face) + (face == 1 ? QStringLiteral(" Feld") : QStringLiteral(" Felder")));
    moved.push_back(QString::fromUtf8("Kann net réckelen!"));
    std::vector<QString> cells;
    for (int value : SumCellValues)
      cells.push_back(QString::number(value));
    std::vector<QString> colours;
    for (const TNamedColor& entry : TColorBox::Colors)
      colours.push_back(QString::fromUtf8(entry.Name));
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
        Edit("edPlayer1", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}),
        Edit("edName1", {QStringLiteral("Spiller 1"), QStringLiteral("Spiller 2"), QStringLiteral("Spiller 3"),
                         QStringLiteral("Spiller 4")}),
        {QStringLiteral("task text"), Styled(frDefault), task.Width, task.Height, Tasks("")},
        {QStringLiteral("result cell"), Styled(frCell), cell.Width, cell.Height, cells},
        {QStringLiteral("title"), Styled(title.Font), title.Rect.Width, title.Rect.Height,
         {QString::fromUtf8(title.Caption)}},
        {QStringLiteral("cobColors"), Control<QComboBox>("cobColors")->font(),
         ComboRoom(Control<QComboBox>("cobColors")), ColorItemHeight, colours},
    };
  }

private slots:
  void initTestCase() { InstallAppFont(); }
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // The program asks for a family that is installed and gets it, everywhere.
  void oneFontEverywhere() {
    const QString family = ChosenFamily();
    QVERIFY2(!family.isEmpty(), "neither Andika nor Liberation Sans is installed");
    QCOMPARE(QFontInfo(WindowFont()).family(), family);
    QWidget* menu = Window->menuBar()->findChild<QMenu*>(QStringLiteral("mOptions"));
    const std::vector<QWidget*> widgets = {Window.get(), Window->menuBar(), menu,
                                           Control<QComboBox>("cobColors")->view(), Control<QWidget>("edCalc")};
    for (QWidget* widget : widgets) {
      QVERIFY2(QFontInfo(widget->font()).family() == family, widget->metaObject()->className());
      QVERIFY2(widget->font().pixelSize() == 17, widget->metaObject()->className());
    }
  }

  void everyTextFitsItsControl() {
    for (const TFitCase& c : Cases()) {
      const QFontMetrics metrics(c.Font);
      for (const QString& text : c.Texts) {
        const int width = metrics.horizontalAdvance(text);
        const int ink = metrics.tightBoundingRect(text).height();
        const QString what = QStringLiteral("%1: \"%2\" is %3 px, room %4 px; ink %5 px high, control %6")
                                 .arg(c.Control, text)
                                 .arg(width)
                                 .arg(c.Room)
                                 .arg(ink)
                                 .arg(c.Height);
        QVERIFY2(width <= c.Room && ink <= c.Height, qPrintable(what));
      }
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
        QVERIFY2(need <= button->width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(caption).arg(need).arg(button->width())));
      }
    }
  }
};

QTEST_MAIN(TFitTest)
#include "fit_test.moc"
