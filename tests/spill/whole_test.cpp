// Every piece whole at every scale the suite draws the window at (see
// tests/spill/CMakeLists.txt and pixels.h): each cell, swatch and tile with
// all of its outline on its four sides, each text of the scene inside its
// place, the winner's box with its caption and its text whole.
#include "pixels.h"
#include "texts.h"
#include "widgets/messagebox.h"
#include "windowfixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include <cmath>

namespace {

QRect RectOf(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

} // namespace

class TWholeTest : public QObject, TScriptedWindow {
  Q_OBJECT

  // A font of the layout at the window's scale.
  QFont Font(TFontRole role) {
    QFont font = Window->font();
    font.setPixelSize(AtScale(FontStyles[role].PixelSize, Window->LayoutScale()));
    font.setBold(FontStyles[role].Bold);
    font.setUnderline(FontStyles[role].Underline);
    return font;
  }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }
  TShot Screen() {
    TShot shot = OnScreen(*Window, Window->LayoutScale());
    if (shot.Image.isNull())
      qFatal("this platform keeps the window's pixels out of reach");
    return shot;
  }

  // Every device pixel of the outline of the square at `r` (its outer
  // Line() pixels) is black, on each of its four sides; `corner` pixels at
  // each end of a side are left out (a tile's rounded corners).
  void CompareOutline(const TShot& shot, const QRect& r, int corner, const QString& what) {
    const QRect d = shot.Place(r);
    const int line = shot.Line();
    QVERIFY2(d.width() > 2 * line && d.height() > 2 * line, qPrintable(what));
    int missing = 0;
    for (int i = 0; i < line; ++i) {
      for (int x = d.left() + corner; x <= d.right() - corner; ++x)
        missing += ColourDistance(shot.Pixel(x, d.top() + i), Qt::black) > 40 ||
                   ColourDistance(shot.Pixel(x, d.bottom() - i), Qt::black) > 40;
      for (int y = d.top() + corner; y <= d.bottom() - corner; ++y)
        missing += ColourDistance(shot.Pixel(d.left() + i, y), Qt::black) > 40 ||
                   ColourDistance(shot.Pixel(d.right() - i, y), Qt::black) > 40;
    }
    QVERIFY2(missing == 0,
             qPrintable(QStringLiteral("%1: %2 outline pixels not black").arg(what).arg(missing)));
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  // Every cell, swatch and tile keeps all of its outline on each of its four
  // sides, however few device pixels the scale leaves it.
  void outlinesWholeOnEverySide() {
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers4"))->trigger();
    const TShot shot = Screen();
    for (int c = 0; c < SumCellCount; ++c)
      CompareOutline(shot, RectOf(CellRect(c)), 0, QStringLiteral("cell %1").arg(c + 1));
    for (int p = 0; p < MaxPlayers; ++p)
      CompareOutline(shot, QRect(SwatchColumn.Left, PanelRowTop(p), SwatchColumn.Width, PanelRowHeight), 0,
                     QStringLiteral("swatch %1").arg(p + 1));
    const int corner = int(std::ceil(TileSize / 8 * shot.Scale())) + shot.Line();
    for (int f = 0; f < FieldCount; ++f)
      CompareOutline(shot, RectOf(FieldRect(f)), corner, QStringLiteral("tile %1").arg(f + 1));
  }

  // Each text of the scene lies whole in its place: drawn in its font with
  // nothing to cut it, not a pixel of it falls outside.
  void textsWholeInTheirPlaces() {
    Window->findChild<QAction*>(QStringLiteral("mOptionsPlayers4"))->trigger();
    Start();
    Script.RollOnce(6);
    PlayRoll(*Window);
    const TShot shot = Screen();
    TScene& scene = *SceneOf(*Window);
    for (int i = 0; i < scene.Count(); ++i) {
      const TSceneItem& item = scene.Item(TItem(i));
      if (item.Kind != ikText || !item.Visible || item.Text.isEmpty())
        continue;
      const QFont font = Font(item.Font);
      const int alignment = item.Centred ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
      QRect area = AtScale(item.Rect, shot.Layout);
      if (item.AutoSized)
        area.setSize(QFontMetrics(font).boundingRect(0, 0, 2000, 2000, alignment, item.Text).size());
      QCOMPARE(scene.Area(TItem(i)), area);
      const QRect room = area.adjusted(-20, -20, 20, 20);
      const QImage drawn = WindowPicture(shot, room, Qt::white, [&](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(area, alignment | Qt::TextDontClip, item.Text);
      });
      const QRect inside = shot.Device(area).translated(-shot.Device(room).topLeft());
      int outside = 0;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          outside += !inside.contains(x, y) && drawn.pixelColor(x, y) != QColor(Qt::white);
      QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 \"%2\": %3 device pixels outside its place")
                                            .arg(item.Name, item.Text)
                                            .arg(outside)));
    }
  }

  // The winner's box over the window: in the window's font at its scale, the
  // caption whole in a title bar in that font and in the program's own, the
  // text whole in the box.
  void winnerBoxWhole() {
    const QString caption = QString::fromUtf8(RuleText::GameOverCaption);
    const QString text = QString::fromUtf8(RuleText::Winner) + QString::fromUtf8(InitialNames[1]);
    auto box = TMessageBox::Build(Window.get(), caption, text, bkInformation);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->font().pixelSize(), AtScale(17, Window->LayoutScale()));
    for (QFont title : {Window->font(), QApplication::font()}) {
      title.setBold(true);
      const int need =
          QFontMetrics(title).horizontalAdvance(caption) + 100; // a close button and some padding
      QVERIFY2(box->width() >= need,
               qPrintable(QStringLiteral("%1 px wide, the caption needs %2").arg(box->width()).arg(need)));
    }
    QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(text) ||
                 label->height() >= label->heightForWidth(label->width()),
             qPrintable(text));
  }
};

QTEST_MAIN(TWholeTest)
#include "whole_test.moc"
