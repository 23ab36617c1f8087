// Reading die faces from files of every kind: what is read, what is refused
// and with which words, that nothing waits on a pipe or a device, and that no
// more than the bound is ever read from a file, however long it is.
#include "facefiles.h"
#include "look/diceface.h"
#include "scratchfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum TFile {
  tfReal,
  tfAtBound,
  tfTooWide,
  tfTooHigh,
  tfBig,
  tfClaims5700,
  tfClaims60000,
  tfMissing,
  tfEmpty,
  tfText,
  tfCutHeader,
  tfDirectory,
  tfPipe,
  tfLinkToPipe,
  tfLinkToReal,
  tfDevice,
  tfSocket,
  tfAtByteBound,
  tfByteOver,
  tfSparse,
  tfLongerThanSaid,
  tfGif,
  tfPng,
  tfBmp
};

QByteArray RealPicture() {
  QFile file(QStringLiteral(DICES_DIR "/dice1.jpg"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Picture(const QString& path, int width, int height, const char* format = "JPG") {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  return picture.save(path, format);
}

// The real face followed by zeros, size bytes in all: a decoder stops at the
// picture's end.
QByteArray Padded(qint64 size) {
  QByteArray bytes = RealPicture();
  bytes.append(QByteArray(size - bytes.size(), '\0'));
  return bytes;
}

// A Unix socket bound at path, left open while the test runs.
bool Socket(const QString& path, int* fd) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  if (name.size() >= qsizetype(sizeof address.sun_path))
    return false;
  qstrcpy(address.sun_path, name.constData());
  *fd = socket(AF_UNIX, SOCK_STREAM, 0);
  return *fd >= 0 && bind(*fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

} // namespace

class TDiceFileTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void faceIsReadOrRefused_data();
  void faceIsReadOrRefused();
  void jpegByItsContentWhateverItsName_data();
  void jpegByItsContentWhateverItsName();
  void readerErrorsInLuxembourgish_data();
  void readerErrorsInLuxembourgish();
  void faceTheUserMayNotRead();

private:
  // Puts the file of the kind at path; false if that failed.
  bool Make(TFile kind, const QString& path);

  // A link at path to a file whose size says 0 and that gives far more than
  // MaxFaceBytes when read, as a file that grows while it is read does: the
  // command line of a process kept waiting for the test.
  bool LinkToLongerThanSaid(const QString& path);

  TScratchFolder FFolder;
  int FSocket = -1;
  QProcess FWaiting;
};

void TDiceFileTest::init() {
  QVERIFY(FFolder.Enter());
}

void TDiceFileTest::cleanup() {
  if (FSocket >= 0)
    close(FSocket);
  FSocket = -1;
  if (FWaiting.state() != QProcess::NotRunning) {
    FWaiting.kill();
    FWaiting.waitForFinished();
  }
  FFolder.Leave();
}

bool TDiceFileTest::LinkToLongerThanSaid(const QString& path) {
  QStringList arguments{QStringLiteral("-c"), QStringLiteral("sleep 60; :"), QStringLiteral("sh")};
  for (int i = 0; i < 6; ++i) // each argument under the kernel's 128 KiB
    arguments << QString(100 * 1024, QLatin1Char('x'));
  FWaiting.start(QStringLiteral("/bin/sh"), arguments);
  if (!FWaiting.waitForStarted())
    return false;
  const QString line = QStringLiteral("/proc/%1/cmdline").arg(FWaiting.processId());
  // The child may still be between its fork and its exec, showing this
  // test's own short command line: wait until it shows the long one.
  QDeadlineTimer deadline(10000);
  for (;;) {
    QFile file(line);
    if (file.open(QIODevice::ReadOnly) && file.readAll().size() > MaxFaceBytes)
      break;
    if (deadline.hasExpired())
      return false;
    QThread::msleep(5);
  }
  struct stat info {};
  return stat(QFile::encodeName(line).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_size == 0 && QFile::link(line, path);
}

bool TDiceFileTest::Make(TFile kind, const QString& path) {
  const int most = MaxFaceSide;
  switch (kind) {
  case tfReal:
    return Write(path, RealPicture());
  case tfAtBound:
    return Picture(path, most, most);
  case tfTooWide:
    return Picture(path, most + 1, 50);
  case tfTooHigh:
    return Picture(path, 50, most + 1);
  case tfBig:
    return Picture(path, 4000, 4000);
  case tfClaims5700:
    return Write(path, WithHeaderSize(RealPicture(), 5700, 5700));
  case tfClaims60000:
    return Write(path, WithHeaderSize(RealPicture(), 60000, 60000));
  case tfMissing:
    return true;
  case tfEmpty:
    return QFile(path).open(QIODevice::WriteOnly);
  case tfText:
    return Write(path, "This is no picture of a die.\n");
  case tfCutHeader:
    return Write(path, RealPicture().left(100));
  case tfDirectory:
    return QDir().mkdir(path);
  case tfPipe:
    return MakePipe(path);
  case tfLinkToPipe:
    return MakePipe(QStringLiteral("pipe")) && QFile::link(QStringLiteral("../pipe"), path);
  case tfLinkToReal:
    return Write(QStringLiteral("real.jpg"), RealPicture()) &&
           QFile::link(QStringLiteral("../real.jpg"), path);
  case tfDevice:
    return QFile::link(QStringLiteral("/dev/zero"), path); // never ends
  case tfSocket:
    return Socket(path, &FSocket);
  case tfAtByteBound:
    return Write(path, Padded(MaxFaceBytes));
  case tfByteOver:
    return Write(path, Padded(MaxFaceBytes + 1));
  case tfSparse:
    return Write(path, RealPicture()) && MakeSparse(path, qint64(1) << 30);
  case tfLongerThanSaid:
    return LinkToLongerThanSaid(path);
  case tfGif:
    return Write(path, GifPicture());
  case tfPng:
    return Picture(path, 50, 50, "PNG");
  case tfBmp:
    return Picture(path, 50, 50, "BMP");
  }
  return false;
}

void TDiceFileTest::faceIsReadOrRefused_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("fault");
  QTest::addColumn<QString>("reason");
  QTest::addColumn<int>("width");
  const QString large = QStringLiteral("d'Bild ass ze grouss.");
  const QString notRegular = QStringLiteral("et ass keng gewéinlech Datei.");
  const QString notJpeg = QStringLiteral("et ass kee JPEG-Bild.");
  QTest::newRow("the real 50 x 50 face") << int(tfReal) << int(ffNone) << QString() << 50;
  QTest::newRow("at the bound on both sides") << int(tfAtBound) << int(ffNone) << QString() << MaxFaceSide;
  QTest::newRow("a pixel too wide") << int(tfTooWide) << int(ffTooLarge) << large << 0;
  QTest::newRow("a pixel too high") << int(tfTooHigh) << int(ffTooLarge) << large << 0;
  QTest::newRow("4000 x 4000 pixels") << int(tfBig) << int(ffTooLarge) << large << 0;
  QTest::newRow("header claims 5700 x 5700") << int(tfClaims5700) << int(ffTooLarge) << large << 0;
  QTest::newRow("header claims 60000 x 60000") << int(tfClaims60000) << int(ffTooLarge) << large << 0;
  QTest::newRow("missing") << int(tfMissing) << int(ffMissing) << QStringLiteral("d'Datei gëtt et net.") << 0;
  QTest::newRow("empty") << int(tfEmpty) << int(ffNotJpeg) << notJpeg << 0;
  QTest::newRow("text") << int(tfText) << int(ffNotJpeg) << notJpeg << 0;
  QTest::newRow("cut inside its header")
      << int(tfCutHeader) << int(ffDamaged) << QStringLiteral("d'Datei ass beschiedegt.") << 0;
  QTest::newRow("directory") << int(tfDirectory) << int(ffNotRegular) << notRegular << 0;
  QTest::newRow("named pipe, no writer") << int(tfPipe) << int(ffNotRegular) << notRegular << 0;
  QTest::newRow("link to a named pipe") << int(tfLinkToPipe) << int(ffNotRegular) << notRegular << 0;
  QTest::newRow("link to the real face") << int(tfLinkToReal) << int(ffNone) << QString() << 50;
  QTest::newRow("endless device") << int(tfDevice) << int(ffNotRegular) << notRegular << 0;
  QTest::newRow("socket") << int(tfSocket) << int(ffNotRegular) << notRegular << 0;
  const QString tooLong = QStringLiteral("d'Datei ass ze grouss (méi wéi 256 KB).");
  QTest::newRow("the real face padded to the byte bound")
      << int(tfAtByteBound) << int(ffNone) << QString() << 50;
  QTest::newRow("a byte over the bound") << int(tfByteOver) << int(ffTooLong) << tooLong << 0;
  QTest::newRow("1 GB sparse file") << int(tfSparse) << int(ffTooLong) << tooLong << 0;
  QTest::newRow("says 0 bytes, gives 600 KB") << int(tfLongerThanSaid) << int(ffTooLong) << tooLong << 0;
  QTest::newRow("a GIF named .jpg") << int(tfGif) << int(ffNotJpeg) << notJpeg << 0;
  QTest::newRow("a PNG named .jpg") << int(tfPng) << int(ffNotJpeg) << notJpeg << 0;
  QTest::newRow("a BMP named .jpg") << int(tfBmp) << int(ffNotJpeg) << notJpeg << 0;
}

// A face is read, or refused at once with a text that names the file and gives
// the reason in Luxembourgish; the error is left alone when the face is read.
void TDiceFileTest::faceIsReadOrRefused() {
  QFETCH(int, kind);
  QFETCH(int, fault);
  QFETCH(QString, reason);
  QFETCH(int, width);
  const QString path = QStringLiteral("./dices/dice4.jpg");
  QVERIFY(QDir().mkdir(QStringLiteral("dices")));
  QVERIFY(Make(TFile(kind), path));
  TFaceFault found = ffMissing;
  QImage picture;
  const qint64 read = BytesReadBy([&] { picture = ReadDiceFace(path, &found); });
  QVERIFY2(read >= 0 && read <= MaxFaceBytes + 1, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
  if (QFileInfo(path).size() > MaxFaceBytes) // known to be too long: not read at all
    QCOMPARE(read, 0);
  QCOMPARE(int(found), fault);
  QCOMPARE(picture.width(), width);
  QCOMPARE(picture.isNull(), fault != ffNone);
  if (fault != ffNone)
    QCOMPARE(FaceErrorText(path, found),
             QStringLiteral("D'Bild \"%1\" konnt net geluede ginn: %2").arg(path, reason));
  QCOMPARE(ReadDiceFace(path).isNull(), fault != ffNone); // no fault wanted
}

void TDiceFileTest::jpegByItsContentWhateverItsName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("jpeg");
  QTest::addColumn<int>("fault");
  for (const char* name : {"dice4.jpg", "dice4.png", "dice4.gif", "dice4"}) {
    QTest::addRow("a JPEG named %s", name) << QString::fromLatin1(name) << true << int(ffNone);
    QTest::addRow("a GIF named %s", name) << QString::fromLatin1(name) << false << int(ffNotJpeg);
  }
}

// One rule for every face: its first bytes say whether it is a JPEG.
void TDiceFileTest::jpegByItsContentWhateverItsName() {
  QFETCH(QString, name);
  QFETCH(bool, jpeg);
  QFETCH(int, fault);
  QVERIFY(Write(name, jpeg ? RealPicture() : GifPicture()));
  TFaceFault found = ffMissing;
  const QImage picture = ReadDiceFace(name, &found);
  QCOMPARE(int(found), fault);
  QCOMPARE(picture.size(), jpeg ? QSize(50, 50) : QSize(0, 0));
}

void TDiceFileTest::readerErrorsInLuxembourgish_data() {
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("reason");
  QTest::newRow("file not found") << int(QImageReader::FileNotFoundError)
                                  << QStringLiteral("d'Datei gëtt et net.");
  QTest::newRow("device error") << int(QImageReader::DeviceError)
                                << QStringLiteral("d'Datei konnt net gelies ginn.");
  QTest::newRow("unsupported format")
      << int(QImageReader::UnsupportedFormatError) << QStringLiteral("et ass kee JPEG-Bild.");
  QTest::newRow("invalid data") << int(QImageReader::InvalidDataError)
                                << QStringLiteral("d'Datei ass beschiedegt.");
  QTest::newRow("unknown") << int(QImageReader::UnknownError)
                           << QStringLiteral("d'Datei konnt net gelies ginn.");
}

void TDiceFileTest::readerErrorsInLuxembourgish() {
  QFETCH(int, error);
  QFETCH(QString, reason);
  QCOMPARE(FaceFaultText(FaceFaultOf(QImageReader::ImageReaderError(error))), reason);
}

// A face the user has no right to read (mode 000, in a folder anyone may
// look into) is refused as unreadable. Read by a child process as an
// ordinary user: root may read any file.
void TDiceFileTest::faceTheUserMayNotRead() {
  QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/mondakuru-face-XXXXXX"));
  QVERIFY(folder.isValid());
  QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
  const QString path = folder.filePath(QStringLiteral("dice4.jpg"));
  QVERIFY(Write(path, RealPicture()));
  QVERIFY(chmod(QFile::encodeName(path).constData(), 0) == 0);
  constexpr int NoUser = 100, Nobody = 65534;
  const pid_t child = fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
      _exit(NoUser);
    TFaceFault found = ffNone;
    ReadDiceFace(path, &found);
    _exit(int(found));
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) != NoUser);
  QCOMPARE(WEXITSTATUS(status), int(ffUnreadable));
  QCOMPARE(FaceErrorText(path, ffUnreadable),
           QStringLiteral("D'Bild \"%1\" konnt net geluede ginn: d'Datei konnt net gelies ginn.").arg(path));
}

QTEST_MAIN(TDiceFileTest)
#include "dicefile_test.moc"
