// Every piece whole, in device pixels at any scale (the suite runs this test
// at 1x and with QT_SCALE_FACTOR=2): four pawns on each kind of tile keep
// every pixel they cover, and the task around them reads as on a bare tile.
#include "layout.h"
#include "windowfixture.h"

#include <QImage>

#include <functional>

class TPiecesTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene& Scene() { return *SceneOf(*Window); }
  TItem Index(const QString& name) { return Scene().Find(name); }
  TItem Numbered(const char* prefix, int index) {
    return Index(QString::fromLatin1(prefix) + QString::number(index + 1));
  }
  // The painted client area, in device pixels.
  QImage Shot() {
    const QPoint origin = Window->centralWidget()->pos();
    return Window->grab(QRect(origin, QSize(ClientWidth, ClientHeight)))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The device pixels of a rectangle of the client area.
  static void ForEachPixel(const QImage& shot, const QRect& r, const std::function<void(int, int)>& visit) {
    const qreal ratio = shot.devicePixelRatio();
    const QRect device((QPointF(r.topLeft()) * ratio).toPoint(), r.size() * ratio);
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        visit(x, y);
  }
  static QColor At(const QImage& shot, int x, int y) { return shot.pixelColor(x, y); }

  // Four pawns on tile f, in four colours: what they cover whole is as drawn
  // without the task, every letter they leave free is as on a bare tile, and
  // most of the task shows.
  void CompareWholePawns(int f) {
    Window->mOptionsPlayersClick(MaxPlayers);
    for (int p = 0; p < MaxPlayers; ++p)
      Window->PlacePawn(p, f);
    const TItem task = Numbered("TaskText", f), tile = Numbered("shField", f);
    const QRect area = Scene().Item(tile).Rect;
    auto ShowPawns = [&](bool on) {
      for (int p = 0; p < MaxPlayers; ++p)
        Scene().SetVisible(Numbered("shPlayer", p), on);
    };
    const QImage all = Shot();
    Scene().SetVisible(task, false);
    const QImage pawns = Shot();
    const QColor brush = Scene().Item(tile).Brush;
    Scene().SetBrush(tile, QColor(0xFF, 0x00, 0xFF));
    const QImage pawnsOnMagenta = Shot(); // what the pawns cover whole stays as it was
    Scene().SetBrush(tile, brush);
    ShowPawns(false);
    const QImage bare = Shot();
    Scene().SetVisible(task, true);
    const QImage text = Shot();
    ShowPawns(true);

    int covered = 0, rim = 0, ink = 0, shown = 0, wrong = 0;
    ForEachPixel(all, area, [&](int x, int y) {
      const bool pawn = At(pawns, x, y) != At(bare, x, y);
      const bool whole = pawn && At(pawns, x, y) == At(pawnsOnMagenta, x, y);
      const bool letter = At(text, x, y) != At(bare, x, y);
      ink += letter;
      if (whole) {
        ++covered;
        wrong += At(all, x, y) != At(pawns, x, y);
      } else if (pawn) {
        ++rim; // antialiased: the tile or a letter shows through
      } else if (letter) {
        ++shown;
        wrong += At(all, x, y) != At(text, x, y);
      } else {
        wrong += At(all, x, y) != At(bare, x, y);
      }
    });
    const QString words = Scene().Item(task).Text;
    const qreal ratio = all.devicePixelRatio();
    qInfo("%s: %d of %d task pixels show, %d covered by the pawns whole, %d at their rims", qPrintable(words),
          shown, ink, covered, rim);
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 pixels of tile %2 are not as drawn alone").arg(wrong).arg(f)));
    const int triangle = PawnWidth * PawnHeight / 2;
    QVERIFY2(covered > MaxPlayers * triangle * 3 / 4 * ratio * ratio, qPrintable(QString::number(covered)));
    QVERIFY2(ink > 150 * ratio * ratio, qPrintable(words));
    QVERIFY2(
        shown >= ink * 3 / 4,
        qPrintable(QStringLiteral("only %1 of %2 pixels of \"%3\" show").arg(shown).arg(ink).arg(words)));
  }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  void pawnsWholeOnStart() { CompareWholePawns(StartField); }
  void pawnsWholeOnATask() { CompareWholePawns(3); }
  void pawnsWholeOnGoal() { CompareWholePawns(GoalField); }
};

QTEST_MAIN(TPiecesTest)
#include "pieces_test.moc"
