// The monkey on the real window. MONDAKURU_MONKEY_SEED replays a run,
// MONDAKURU_MONKEY_EVENTS sets its length (default 20000).
#include "monkey.h"

#include <QApplication>
#include <QTest>

#include <random>

class TMonkeyTest : public QObject {
  Q_OBJECT
private slots:
  void randomUserEventsKeepTheWindowTrue();
};

void TMonkeyTest::randomUserEventsKeepTheWindowTrue() {
  QApplication::setQuitOnLastWindowClosed(false);
  bool given = false;
  const unsigned seed = qEnvironmentVariableIntValue("MONDAKURU_MONKEY_SEED", &given);
  const unsigned used = given ? seed : std::random_device{}();
  const int wanted = qEnvironmentVariableIntValue("MONDAKURU_MONKEY_EVENTS", &given);
  const int events = given ? wanted : 20000;
  qInfo("monkey seed %u (MONDAKURU_MONKEY_SEED=%u replays it), %d events", used, used, events);
  TMonkey monkey(used);
  for (int i = 0; i < events; ++i) {
    const std::string fault = monkey.Step();
    if (!fault.empty())
      QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:%4")
                           .arg(used)
                           .arg(i)
                           .arg(QString::fromStdString(fault), QString::fromStdString(monkey.Recent()))));
  }
  qInfo("%d events, %d windows, %d message boxes answered, %d games won, at most %d marks", events,
        monkey.WindowsOpened(), monkey.BoxesAnswered(), monkey.GamesWon(), monkey.MostMarks());
}

QTEST_MAIN(TMonkeyTest)
#include "monkey_test.moc"
