// The die: its pictures, its one timer, and rolls with missing or broken pictures.
#include "look/dicepicture.h"
#include "scene/sceneaccessible.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

QImage Face(int face) {
  return QImage(QStringLiteral("dices/dice%1.jpg").arg(face), "jpg");
}

bool IsPip(QColor c) {
  return c.red() > 200 && c.green() > 30 && c.green() < 130 && c.blue() < 70;
}
bool IsBlack(QColor c) {
  return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The share of pixels of two pictures of one size that differ by more than
// JPEG noise: by over 64 in a colour channel.
double ShareDiffering(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      differing += int(std::abs(p.red() - q.red()) > 64 || std::abs(p.green() - q.green()) > 64 ||
                       std::abs(p.blue() - q.blue()) > 64);
    }
  return double(differing) / (a.width() * a.height());
}

// Makes a folder with dices/ holding the real faces except the one left out.
bool FacesWithout(const QTemporaryDir& dir, int missing) {
  if (!QDir(dir.path()).mkdir(QStringLiteral("dices")))
    return false;
  for (int face = 1; face <= 6; ++face)
    if (face != missing && !QFile::copy(QStringLiteral("dices/dice%1.jpg").arg(face),
                                        dir.filePath(QStringLiteral("dices/dice%1.jpg").arg(face))))
      return false;
  return true;
}

} // namespace

class TDiceTest : public QObject, TScriptedWindow {
  Q_OBJECT

  TScene* Die() { return SceneOf(*Window); }
  QString DieName() {
    return ItemAccessible(*Die(), Die()->Find(QStringLiteral("imDice")))->text(QAccessible::Name);
  }
  QTimer* Timer() { return Find<QTimer>(*Window, QStringLiteral("tiQuib")); }
  void Start() { QTest::mouseClick(Button(*Window, "btStart"), Qt::LeftButton); }

private slots:
  void init() { QVERIFY(Open()); }
  void cleanup() { Close(); }

  void startPictureShowsSix() {
    const QImage start = Die()->Picture();
    QCOMPARE(start.size(), QSize(50, 50));
    for (const QPoint pip :
         {QPoint(12, 12), QPoint(38, 12), QPoint(12, 25), QPoint(38, 25), QPoint(12, 38), QPoint(38, 38)})
      QVERIFY(IsPip(start.pixelColor(pip)));
    for (const QPoint black : {QPoint(25, 25), QPoint(25, 12), QPoint(1, 1), QPoint(48, 48)})
      QVERIFY(IsBlack(start.pixelColor(black)));
    const QRect area = Drawn(*Window, QStringLiteral("imDice")).Rect;
    QCOMPARE(area, QRect(1096, 80, 50, 50));
    QCOMPARE(Die()->grab(area).toImage().convertToFormat(start.format()), start);
  }

  void facesAreReadFromTheirFiles() {
    Start();
    Script.Roll({1, 2, 3, 4, 5, 6, 6, 5, 4, 3});
    QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton);
    QVERIFY(Timer()->isActive());
    QCOMPARE(Timer()->interval(), 50);
    QCOMPARE(Timer()->timerType(), Qt::PreciseTimer);
    for (int face : {1, 2, 3, 4, 5, 6}) {
      Window->tiQuibTimer();
      QVERIFY(!Face(face).isNull());
      QCOMPARE(Die()->Picture(), Face(face));
    }
  }

  void doublePressRunsOneTimer() {
    Start();
    Script.Roll({1, 1, 1, 1});
    Script.Roll({2, 2, 2, 2, 2, 2, 2, 2, 2, 5});
    QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton);
    for (int tick = 0; tick < 4; ++tick)
      Window->tiQuibTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(30)); // no event loop: no tick comes
    const int drawsBefore = Script.Draws();
    QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton);
    QVERIFY(Timer()->isActive());
    QVERIFY(Timer()->remainingTime() <= 20); // the running timer was not started anew
    QCOMPARE(Window->findChildren<QTimer*>(QStringLiteral("tiQuib")).size(), 1);
    for (int tick = 0; tick < DiceTickLimit; ++tick)
      Window->tiQuibTimer();
    QCOMPARE(Window->Game().Phase(), tpRolling);
    Window->tiQuibTimer();
    QCOMPARE(Window->Game().Phase(), tpAwaitAnswer);
    QVERIFY(!Timer()->isActive());
    QCOMPARE(Script.Draws() - drawsBefore, 10);
    QCOMPARE(Window->Game().Positions()[0], 5);
  }

  // dice3.jpg is missing and dice4.jpg is not a JPEG picture.
  void brokenPicturesDoNotStopTheRoll() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dices")));
    for (int face : {1, 2, 5, 6})
      QVERIFY(QFile::copy(QStringLiteral("dices/dice%1.jpg").arg(face),
                          dir.filePath(QStringLiteral("dices/dice%1.jpg").arg(face))));
    QFile broken(dir.filePath(QStringLiteral("dices/dice4.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    broken.close();
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    Start();
    Script.Roll({1, 3, 4, 4, 2, 2, 2, 2, 2, 3});
    QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton);
    Window->tiQuibTimer();
    Window->tiQuibTimer(); // a three: no picture, the three drawn
    QCOMPARE(Die()->Picture(), DrawDiceFace(3));
    QCOMPARE(DieName(), QStringLiteral("Wierfel: 3"));
    QVERIFY(Recorder->Boxes.empty()); // never inside the tick
    QCoreApplication::processEvents();
    QCOMPARE(Recorder->Boxes.size(), std::size_t(1));
    QCOMPARE(Recorder->Boxes[0].Caption, QStringLiteral("Feeler"));
    QCOMPARE(Recorder->Boxes[0].Kind, bkError);
    QVERIFY(Recorder->Boxes[0].Text.contains(QStringLiteral("dice3.jpg")));
    Window->tiQuibTimer();
    Window->tiQuibTimer(); // two broken fours in a row: one box
    QCOMPARE(Die()->Picture(), DrawDiceFace(4));
    QCOMPARE(DieName(), QStringLiteral("Wierfel: 4"));
    QCoreApplication::processEvents();
    QCOMPARE(Recorder->Boxes.size(), std::size_t(2));
    QVERIFY(Recorder->Boxes[1].Text.contains(QStringLiteral("dice4.jpg")));
    for (int tick = 5; tick <= DiceTickLimit + 1; ++tick)
      Window->tiQuibTimer();
    QCoreApplication::processEvents();
    QDir::setCurrent(home);

    QCOMPARE(Recorder->Boxes.size(), std::size_t(3));
    QCOMPARE(Die()->Picture(), DrawDiceFace(3)); // the last face, drawn
    QCOMPARE(Window->Game().Phase(), tpAwaitAnswer);
    QVERIFY(!Timer()->isActive());
    QCOMPARE(Window->Game().Positions()[0], 3); // the last face
    QCOMPARE(Find<QLineEdit>(*Window, "edMove")->text(), QStringLiteral("3 Felder"));
    QCOMPARE(Drawn(*Window, QStringLiteral("shPlayer1")).Rect.topLeft(), QPoint(266, 69));
  }

  // With its file missing, each face is drawn as its shipped picture shows it:
  // the same pips on the same black, within the picture's JPEG noise; and the
  // die says the face rolled, not the one shown before.
  void failedFaceLooksLikeItsPicture() {
    Start();
    for (int face = 1; face <= 6; ++face) {
      const QImage shipped = Face(face).convertToFormat(QImage::Format_RGB32);
      QVERIFY(!shipped.isNull());
      QTemporaryDir dir;
      QVERIFY(FacesWithout(dir, face));
      const QString home = QDir::currentPath();
      QVERIFY(QDir::setCurrent(dir.path()));
      Script.Roll({face == 6 ? 5 : 6, face});
      QTest::mouseClick(Button(*Window, "btDice"), Qt::LeftButton);
      Window->tiQuibTimer();
      Window->tiQuibTimer();
      QDir::setCurrent(home);
      const QImage drawn = Die()->Picture();
      QCOMPARE(drawn.size(), QSize(50, 50));
      QVERIFY2(ShareDiffering(drawn, shipped) < 0.01, qPrintable(QStringLiteral("face %1").arg(face)));
      QCOMPARE(DieName(), QStringLiteral("Wierfel: %1").arg(face));
      const QRect area = Drawn(*Window, QStringLiteral("imDice")).Rect;
      QCOMPARE(Die()->grab(area).toImage().convertToFormat(drawn.format()), drawn); // and on screen
      for (int tick = 2; tick <= DiceTickLimit; ++tick)
        Window->tiQuibTimer(); // the fallback source ends the roll
      QCoreApplication::processEvents();
      QCOMPARE(Window->Game().Phase(), tpAwaitAnswer);
      QVERIFY(Recorder->Boxes.size() >= std::size_t(face));
      QVERIFY(Recorder->Boxes.back().Text.contains(QStringLiteral("dice%1.jpg").arg(face)));
      Window->mGameNewClick();
      Start();
    }
  }
};

QTEST_MAIN(TDiceTest)
#include "dice_test.moc"
