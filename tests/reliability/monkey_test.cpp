// The monkey on the real window. MONDAKURU_MONKEY_SEED replays a run,
// MONDAKURU_MONKEY_EVENTS sets its length (default 20000); both are unsigned
// 32-bit decimal numbers, and a value that is not one fails the run.
#include "envnumber.h"
#include "monkey.h"

#include <QApplication>
#include <QTest>

#include <random>

class TMonkeyTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void aSeedReplaysItsRun();
  void randomUserEventsKeepTheWindowTrue();
};

void TMonkeyTest::initTestCase() {
  QApplication::setQuitOnLastWindowClosed(false);
}

// Two monkeys with one seed, above the signed range, play the same events.
void TMonkeyTest::aSeedReplaysItsRun() {
  std::vector<std::string> runs[2];
  for (auto& run : runs) {
    TMonkey monkey(3510682493u);
    for (int i = 0; i < 300; ++i) {
      const std::string fault = monkey.Step();
      QVERIFY2(fault.empty(), fault.c_str());
      run.push_back(monkey.Recent());
    }
  }
  QVERIFY(runs[0] == runs[1]);
}

void TMonkeyTest::randomUserEventsKeepTheWindowTrue() {
  std::string error;
  const auto seed = EnvUnsigned32("MONDAKURU_MONKEY_SEED", std::random_device{}(), &error);
  const auto events = EnvUnsigned32("MONDAKURU_MONKEY_EVENTS", 20000, &error);
  if (!seed || !events)
    QFAIL(error.c_str());
  qInfo("monkey seed %u (MONDAKURU_MONKEY_SEED=%u replays it), %u events", unsigned(*seed), unsigned(*seed),
        unsigned(*events));
  TMonkey monkey(*seed);
  for (std::uint32_t i = 0; i < *events; ++i) {
    const std::string fault = monkey.Step();
    if (!fault.empty())
      QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:%4")
                           .arg(*seed)
                           .arg(i)
                           .arg(QString::fromStdString(fault), QString::fromStdString(monkey.Recent()))));
  }
  qInfo("%u events, %d windows, %d message boxes answered, %d games won, at most %d marks", unsigned(*events),
        monkey.WindowsOpened(), monkey.BoxesAnswered(), monkey.GamesWon(), monkey.MostMarks());
}

QTEST_MAIN(TMonkeyTest)
#include "monkey_test.moc"
