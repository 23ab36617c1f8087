// Bad files and bad input on the real window, each case in its own empty
// working directory: broken die pictures, no help page, odd names.
#include "facefiles.h"
#include "fquib.h"
#include "look/dicepicture.h"
#include "platform/dicefile.h"
#include "recordedbox.h"
#include "scene/scene.h"
#include "scene/sceneaccessible.h"
#include "scratchfolder.h"
#include "snapshot.h"
#include "testrandom.h"
#include "texts.h"
#include "widgets/messagebox.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

enum TPictures {
  tpMissing,
  tpEmpty,
  tpNotJpeg,
  tpTruncated,
  tpDirectory,
  tpPipes,
  tpHuge,
  tpClaimsHuge,
  tpThreeMissing,
  tpSparse,
  tpGrowing,
  tpGif
};
enum TLoad { ldFails, ldLoads, ldEither };

// Whether face 1..6 can be read from the pictures of the case.
TLoad LoadOf(TPictures pictures, int face) {
  switch (pictures) {
  case tpTruncated:
    return ldEither; // the decoder may draw what it got
  case tpThreeMissing:
    return face == 3 ? ldFails : ldLoads;
  default:
    return ldFails;
  }
}

QString FacePath(int face) {
  return QStringLiteral("dices/dice%1.jpg").arg(face);
}

QByteArray RealPicture(int face) {
  QFile file(QStringLiteral(DICES_DIR "/dice%1.jpg").arg(face));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lays out dices/ in the working directory as the case has it.
bool LayOut(TPictures pictures) {
  if (pictures == tpMissing)
    return true;
  if (!QDir().mkdir(QStringLiteral("dices")))
    return false;
  QByteArray huge;
  if (pictures == tpHuge) {
    QImage big(4000, 4000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    if (!big.save(FacePath(1), "JPG"))
      return false;
    QFile file(FacePath(1));
    huge = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  for (int face = 1; face <= 6; ++face) {
    const QByteArray real = RealPicture(face);
    bool ok = true;
    switch (pictures) {
    case tpEmpty:
      ok = Write(FacePath(face), {});
      break;
    case tpNotJpeg:
      ok = Write(FacePath(face), "This is no picture of a die.\n");
      break;
    case tpTruncated:
      ok = !real.isEmpty() && Write(FacePath(face), real.left(real.size() * 2 / 5));
      break;
    case tpDirectory:
      ok = QDir().mkdir(FacePath(face));
      break;
    case tpPipes:
      ok = MakePipe(FacePath(face));
      break;
    case tpHuge:
      ok = Write(FacePath(face), huge);
      break;
    case tpClaimsHuge:
      ok = Write(FacePath(face), WithHeaderSize(real, 5700, 5700));
      break;
    case tpSparse:
      ok = Write(FacePath(face), real) && MakeSparse(FacePath(face), qint64(1) << 30);
      break;
    case tpGrowing: // real faces, until the grower starts
      ok = !real.isEmpty() && Write(FacePath(face), real);
      break;
    case tpGif:
      ok = Write(FacePath(face), GifPicture());
      break;
    default: // tpThreeMissing
      ok = face == 3 || (!real.isEmpty() && Write(FacePath(face), real));
      break;
    }
    if (!ok)
      return false;
  }
  return true;
}

// What a screen reader hears for the die.
QString DieName(TScene& scene) {
  return ItemAccessible(scene, scene.Find(QStringLiteral("imDice")))->text(QAccessible::Name);
}

} // namespace

class TBadInputTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void dieRollsOnWhateverThePictures_data();
  void dieRollsOnWhateverThePictures();
  void helpWithoutPageShowsNothing();
  void oddNamesShowWithoutHarm_data();
  void oddNamesShowWithoutHarm();

private:
  std::unique_ptr<TfQuib> NewWindow();
  // The boxes of the window NewWindow made last.
  const std::vector<TBox>& Boxes() const { return FRecorder->Boxes; }

  TScratchFolder FFolder;
  TBoxRecorder* FRecorder = nullptr; // owned by the window
};

void TBadInputTest::init() {
  QVERIFY(FFolder.Enter());
}

void TBadInputTest::cleanup() {
  FRecorder = nullptr;
  FFolder.Leave();
}

std::unique_ptr<TfQuib> TBadInputTest::NewWindow() {
  return RecordingWindow(TSmallRandom(7), FRecorder);
}

void TBadInputTest::dieRollsOnWhateverThePictures_data() {
  QTest::addColumn<int>("pictures");
  QTest::addColumn<QString>("reason");
  const QString missing = QStringLiteral("d'Datei gëtt et net.");
  const QString notJpeg = QStringLiteral("et ass kee JPEG-Bild.");
  const QString notRegular = QStringLiteral("et ass keng gewéinlech Datei.");
  const QString large = QStringLiteral("d'Bild ass ze grouss.");
  QTest::newRow("every picture missing") << int(tpMissing) << missing;
  QTest::newRow("empty files") << int(tpEmpty) << notJpeg;
  QTest::newRow("text, not a JPEG") << int(tpNotJpeg) << notJpeg;
  QTest::newRow("truncated JPEG") << int(tpTruncated) << QStringLiteral("d'Datei ass beschiedegt.");
  QTest::newRow("directories in their place") << int(tpDirectory) << notRegular;
  QTest::newRow("named pipes nobody writes into") << int(tpPipes) << notRegular;
  QTest::newRow("4000 x 4000 JPEG") << int(tpHuge) << large;
  QTest::newRow("50 x 50 JPEG whose header claims 5700 x 5700") << int(tpClaimsHuge) << large;
  QTest::newRow("only dice3.jpg missing") << int(tpThreeMissing) << missing;
  const QString tooLong = QStringLiteral("d'Datei ass ze grouss (méi wéi 256 KB).");
  QTest::newRow("1 GB sparse files") << int(tpSparse) << tooLong;
  QTest::newRow("files growing by 50 MB every 5 ms") << int(tpGrowing) << tooLong;
  QTest::newRow("GIF pictures named .jpg") << int(tpGif) << notJpeg;
}

// Each tick shows its face, from its file or drawn by the program, and names
// the file and the reason in one error box when the file cannot be shown; the
// roll still ends on the eleventh tick. A tick reads at most the bound on a
// face's bytes, however long the file is or grows; one that waited on a pipe
// would never return: the test's timeout fails it.
void TBadInputTest::dieRollsOnWhateverThePictures() {
  QFETCH(int, pictures);
  QFETCH(QString, reason);
  QVERIFY(LayOut(TPictures(pictures)));
  std::unique_ptr<TGrower> grower;
  if (pictures == tpGrowing)
    grower = std::make_unique<TGrower>(
        QStringList{FacePath(1), FacePath(2), FacePath(3), FacePath(4), FacePath(5), FacePath(6)});
  auto window = NewWindow();
  auto* dice = window->findChild<TScene*>(); // draws the die
  auto* timer = window->findChild<QTimer*>(QStringLiteral("tiQuib"));
  QVERIFY(dice && timer);
  window->btStartClick();
  window->btDiceClick();
  int failed = 0;
  for (int tick = 1; tick <= DiceTickLimit + 1; ++tick) {
    const std::size_t boxes = Boxes().size();
    const qint64 read = BytesReadBy([&] { window->tiQuibTimer(); });
    QVERIFY2(read >= 0 && read <= MaxFaceBytes + 1, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    QCoreApplication::sendPostedEvents();
    const int face = window->Game().Dice();
    const auto shown = Boxes().size() - boxes;
    QVERIFY2(shown <= 1, qPrintable(QStringLiteral("%1 boxes on tick %2").arg(shown).arg(tick)));
    if (tick > DiceTickLimit) {
      QCOMPARE(shown, std::size_t(0));
      QVERIFY(!timer->isActive());
      QCOMPARE(window->Game().Phase(), tpAwaitAnswer);
      QCOMPARE(window->Game().Positions()[0], face); // from START by the face drawn last
      break;
    }
    QVERIFY(timer->isActive());
    const TLoad load = LoadOf(TPictures(pictures), face);
    QVERIFY(load != ldFails || shown == 1);
    QVERIFY(load != ldLoads || shown == 0);
    failed += int(shown);
    if (shown == 1) {
      QCOMPARE(Boxes().back().Kind, bkError);
      QCOMPARE(Boxes().back().Text,
               QStringLiteral("D'Bild \"./%1\" konnt net geluede ginn: %2").arg(FacePath(face), reason));
      QCOMPARE(dice->Picture(), DrawDiceFace(face)); // the face rolled all the same
    } else if (load == ldLoads) {
      QCOMPARE(dice->Picture().width(), 50); // drawn at its own size
    }
    QCOMPARE(DieName(*dice), QStringLiteral("Wierfel: %1").arg(face));
  }
  if (pictures == tpThreeMissing) // the roll drew a three and other faces
    QVERIFY(failed > 0 && failed < DiceTickLimit);
}

void TBadInputTest::helpWithoutPageShowsNothing() {
  auto window = NewWindow();
  int opened = 0;
  window->SetHelpOpener([&opened](const QUrl&) { ++opened; });
  const TSnapshot before = TSnapshot::Of(window->Game());
  window->findChild<QAction*>(QStringLiteral("mHelpHelp"))->trigger();
  QCoreApplication::sendPostedEvents();
  QCOMPARE(opened, 0);
  QVERIFY(Boxes().empty());
  QVERIFY(TSnapshot::Of(window->Game()) == before);
}

void TBadInputTest::oddNamesShowWithoutHarm_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::newRow("10,000 letters") << QStringLiteral("ab").repeated(5000)
                                  << QStringLiteral("Ronn 1: ") + QStringLiteral("AB").repeated(5000);
  QTest::newRow("emoji") << QStringLiteral("🎲 mia 🙂") << QStringLiteral("Ronn 1: 🎲 MIA 🙂");
  QTest::newRow("right to left") << QStringLiteral("שלום abc") << QStringLiteral("Ronn 1: שלום ABC");
  QTest::newRow("combining accents") << QStringLiteral("le\u0301a\u0308z")
                                     << QStringLiteral("Ronn 1: LE\u0301A\u0308Z");
  QTest::newRow("accented letters keep their case")
      << QStringLiteral("léa ß ÿ") << QStringLiteral("Ronn 1: LéA ß ÿ");
}

// The name box takes the name, the model keeps it byte for byte, the round
// caption turns only a to z into capitals, and the window draws it all.
void TBadInputTest::oddNamesShowWithoutHarm() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  auto window = NewWindow();
  auto* box = window->findChild<QLineEdit*>(QStringLiteral("edName1"));
  auto* scene = window->findChild<TScene*>();
  QVERIFY(box && scene);
  const TItem round = scene->Find(QStringLiteral("laPlayer"));
  QVERIFY(round.Valid());
  box->setText(name);
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(window->Game().PlayerNames()[0], name.toStdString());
  QCOMPARE(box->text(), name);
  QVERIFY(Boxes().empty());
  window->btStartClick();
  QCOMPARE(scene->Item(round).Text, caption);
  QVERIFY(!window->grab().isNull());
}

QTEST_MAIN(TBadInputTest)
#include "badinput_test.moc"
