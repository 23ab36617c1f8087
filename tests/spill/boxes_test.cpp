// Message boxes a child can read: the window's font, one OK button, a width
// that leaves the caption whole in a title bar, and error texts in the game's
// own words. Boxes are built and shown without their modal loop.
#include "look/appfont.h"
#include "look/diceface.h"
#include "widgets/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The least a title bar needs beside its caption, whatever the window manager:
// at least a close button and some padding on both sides.
constexpr int TitleBarFloor = 100;

struct TBoxCase {
  const char* Caption;
  const char* Text;
  TBoxKind Kind;
  QMessageBox::Icon Icon;
};

const TBoxCase BoxCases[] = {
    {"Talvenko", "Dat Resultat ass schon durechgestrach!", bkWarning, QMessageBox::Warning},
    {"Enn vum Spill", "Gewënner ass: Anna", bkInformation, QMessageBox::Information},
    {"Info \"Talvenko\"", "Mondakuru.\r\nE Wierfelspill fir Kanner.\r\n\r\nVersioun 1.0", bkInformation,
     QMessageBox::Information},
    {"Feeler", "D'Bild \"./dices/dice3.jpg\" konnt net geluede ginn: de Fichier gëtt et net.", bkError,
     QMessageBox::Critical},
};

} // namespace

class TBoxesTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { InstallAppFont(); }

  void boxesAreReadable() {
    QFont title = WindowFont();
    title.setBold(true);
    for (const TBoxCase& c : BoxCases) {
      const QString caption = QString::fromUtf8(c.Caption);
      auto box = TMessageBox::Build(nullptr, caption, QString::fromUtf8(c.Text), c.Kind);
      box->show();
      QVERIFY(QTest::qWaitForWindowExposed(box.get()));
      QCOMPARE(box->windowTitle(), caption);
      QCOMPARE(box->icon(), c.Icon);
      QCOMPARE(box->buttons().size(), qsizetype(1));
      QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
      QCOMPARE(box->text(), QString::fromUtf8(c.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label);
      QCOMPARE(label->font().pixelSize(), 17);
      QCOMPARE(QFontInfo(label->font()).family(), ChosenFamily());
      QCOMPARE(QFontInfo(box->buttons().front()->font()).family(), ChosenFamily());
      const int need = QFontMetrics(title).horizontalAdvance(caption) + TitleBarFloor;
      QVERIFY2(box->width() >= need, qPrintable(QStringLiteral("%1: %2 px wide, the caption needs %3")
                                                    .arg(caption)
                                                    .arg(box->width())
                                                    .arg(need)));
      QVERIFY2(box->width() >= TMessageBox::MinimumWidth(caption), c.Caption);
      box->close();
    }
  }

  // The reader's own text is English; the box names the file and the reason in Luxembourgish.
  void pictureErrorsInLuxembourgish() {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    QFile real(QStringLiteral("dices/dice1.jpg"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray jpeg = real.readAll();
    write("empty.jpg", {});
    write("text.jpg", "not a picture");
    write("half.jpg", jpeg.left(jpeg.size() / 3));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop.jpg")), dir.filePath(QStringLiteral("loop.jpg"))));
    for (const char* name : {"missing.jpg", "empty.jpg", "text.jpg", "half.jpg", "folder.jpg", "loop.jpg"}) {
      const QString path = dir.filePath(QString::fromLatin1(name));
      QImageReader reader(path, "jpg");
      QVERIFY2(reader.read().isNull(), name);
      TFaceFault fault = ffNone;
      QVERIFY2(ReadDiceFace(path, &fault).isNull(), name);
      const QString text = FaceErrorText(path, fault);
      QVERIFY2(text.startsWith(QStringLiteral("D'Bild \"%1\" konnt net geluede ginn: ").arg(path)),
               qPrintable(text));
      QVERIFY2(!text.contains(reader.errorString(), Qt::CaseInsensitive), qPrintable(text));
    }
  }
};

QTEST_MAIN(TBoxesTest)
#include "boxes_test.moc"
