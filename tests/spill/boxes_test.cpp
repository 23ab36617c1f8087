// Message boxes a child can read: the window's font at the window's scale, one
// OK button, a width that leaves the caption whole in a title bar and the text
// whole in the box, and error texts in the game's own words. Boxes are built
// and shown without their modal loop.
#include "look/appfont.h"
#include "look/diceface.h"
#include "scene/scaling.h"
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

// The width a caption takes in a bold font of this one, and the least room beside it.
int CaptionNeed(const QFont& font, const QString& caption) {
  QFont title = font;
  title.setBold(true);
  return QFontMetrics(title).horizontalAdvance(caption) + TitleBarFloor;
}

} // namespace

class TBoxesTest : public QObject {
  Q_OBJECT

  // The box's text is shown whole: its label holds it at the label's width.
  static void CompareWholeText(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QSize need =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    QVERIFY2(label->width() >= need.width() && label->height() >= need.height(),
             qPrintable(QStringLiteral("%1: %2 x %3 px, needs %4 x %5")
                            .arg(box.text())
                            .arg(label->width())
                            .arg(label->height())
                            .arg(need.width())
                            .arg(need.height())));
  }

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
      QVERIFY2(box->width() >= TMessageBox::MinimumWidth(caption, WindowFont()), c.Caption);
      CompareWholeText(*box);
      box->close();
    }
  }

  // Over a window drawn at a scale, a box takes the window's font at that
  // scale, and its width leaves the caption whole in that font and in the
  // program's own, which a window manager's title bar does not scale with the window.
  void boxesAtTheWindowsScale_data() {
    QTest::addColumn<double>("scale");
    for (double scale : {0.577, 0.74, 0.915, 0.987, 1.0, 1.25, 1.5, 2.0})
      QTest::addRow("%g", scale) << scale;
  }
  void boxesAtTheWindowsScale() {
    QFETCH(double, scale);
    QWidget window;
    QFont font = WindowFont();
    font.setPixelSize(ScaledLength(17, scale));
    window.setFont(font);
    for (const TBoxCase& c : BoxCases) {
      const QString caption = QString::fromUtf8(c.Caption);
      auto box = TMessageBox::Build(&window, caption, QString::fromUtf8(c.Text), c.Kind);
      box->show();
      QVERIFY(QTest::qWaitForWindowExposed(box.get()));
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label);
      QCOMPARE(label->font().pixelSize(), ScaledLength(17, scale));
      QCOMPARE(box->buttons().front()->font().pixelSize(), ScaledLength(17, scale));
      const int need = std::max(CaptionNeed(font, caption), CaptionNeed(WindowFont(), caption));
      QVERIFY2(box->width() >= need, qPrintable(QStringLiteral("%1: %2 px wide, the caption needs %3")
                                                    .arg(caption)
                                                    .arg(box->width())
                                                    .arg(need)));
      CompareWholeText(*box);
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
