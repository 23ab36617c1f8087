// Names typed into the real window that hold what never enters a name:
// control, bidirectional and zero-width characters, or nothing but spaces.
#include "fquib.h"
#include "recordedbox.h"
#include "scene/scene.h"
#include "testrandom.h"
#include "texts.h"
#include "widgets/messagebox.h"

#include <QLineEdit>
#include <QTest>

class TNamesTest : public QObject {
  Q_OBJECT
private slots:
  void invisibleCharactersNeverEnterAName_data();
  void invisibleCharactersNeverEnterAName();
};

void TNamesTest::invisibleCharactersNeverEnterAName_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("kept"); // empty: refused as an empty name is
  QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
  QTest::newRow("only wide and no-break spaces") << QStringLiteral("\u00A0\u2003\u3000") << QString();
  QTest::newRow("only zero-width characters") << QStringLiteral("\u200B\u200C\uFEFF") << QString();
  QTest::newRow("the other player's name and a zero-width space")
      << QStringLiteral("Spiller 2\u200B") << QString();
  QTest::newRow("right-to-left override") << QStringLiteral("\u202Eabc 12") << QStringLiteral("abc 12");
  QTest::newRow("tab and new line") << QStringLiteral("TAB\tHERE\nNEWLINE")
                                    << QStringLiteral("TABHERENEWLINE");
  QTest::newRow("bidirectional isolates") << QStringLiteral("\u2067Léa\u2069") << QStringLiteral("Léa");
  QTest::newRow("C1 control and escape") << QStringLiteral("Mi\u0085a\u001B") << QStringLiteral("Mia");
}

// What the box, the model and the round caption hold is one text: the typed
// one without its invisible characters; a name that looks empty is refused
// with the warning and the previous name comes back.
void TNamesTest::invisibleCharactersNeverEnterAName() {
  QFETCH(QString, typed);
  QFETCH(QString, kept);
  TBoxRecorder* recorder = nullptr; // owned by the window
  auto window = RecordingWindow(TSmallRandom(7), recorder);
  auto* box = window->findChild<QLineEdit*>(QStringLiteral("edName1"));
  auto* scene = window->findChild<TScene*>();
  QVERIFY(box && scene);
  const QString before = box->text();
  box->setText(typed);
  QTest::keyClick(box, Qt::Key_Return);
  const QString name = kept.isEmpty() ? before : kept;
  QCOMPARE(recorder->Boxes.size(), std::size_t(kept.isEmpty()));
  if (kept.isEmpty())
    QCOMPARE(recorder->Boxes.back().Kind, bkWarning);
  QCOMPARE(QString::fromStdString(window->Game().PlayerNames()[0]), name);
  QCOMPARE(box->text(), name);
  window->btStartClick();
  QCOMPARE(scene->Item(scene->Find(QStringLiteral("laPlayer"))).Text,
           QStringLiteral("Ronn 1: ") + QString::fromStdString(AsciiUpper(name.toStdString())));
}

QTEST_MAIN(TNamesTest)
#include "names_test.moc"
