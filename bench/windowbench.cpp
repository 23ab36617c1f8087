// The window's own work on the offscreen platform: one die tick (the model's
// tick plus reading and decoding the face picture) and building the window.
#include "barewindow.h"
#include "fquib.h"
#include "testrandom.h"
#include "widgets/messagebox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// The seed of the deterministic source, so that every run plays the same game.
constexpr std::uint64_t BenchSeed = 0x853c49e6748fea9bULL;

// A window in the middle of a roll: Start pressed, then the dice button.
std::unique_ptr<TfQuib> RollingWindow() {
  auto window = std::make_unique<TfQuib>(TSmallRandom(BenchSeed));
  window->show();
  QApplication::processEvents();
  window->btStartClick();
  window->btDiceClick();
  return window;
}

// Keeps the roll going: the dice button again after ten faces, so every
// measured tick shows a face (the eleventh would end the roll).
void Tick(TfQuib& window) {
  if (window.Game().DiceTicks() == DiceTickLimit)
    window.btDiceClick();
  window.tiQuibTimer();
}

// Every measured tick must have shown a face.
void CheckStillRolling(benchmark::State& state, const TfQuib& window) {
  if (window.Game().Phase() != tpRolling)
    state.SkipWithError("the roll ended: the ticks showed no faces");
}

// One tick of the animation timer: the handler alone (the picture is read,
// decoded and handed to the die; the repaint is only scheduled).
void BM_DiceTick(benchmark::State& state) {
  auto window = RollingWindow();
  for (auto _ : state)
    Tick(*window);
  CheckStillRolling(state, *window);
}
BENCHMARK(BM_DiceTick)->Unit(benchmark::kMicrosecond);

// One tick followed by the repaint of the die that it asked for. Only posted
// events are delivered, so the window's own timer cannot tick in between.
void BM_DiceTickPainted(benchmark::State& state) {
  auto window = RollingWindow();
  for (auto _ : state) {
    Tick(*window);
    QCoreApplication::sendPostedEvents();
  }
  CheckStillRolling(state, *window);
}
BENCHMARK(BM_DiceTickPainted)->Unit(benchmark::kMicrosecond);

// Runs ticks while ./dices holds the faces that make(path) puts there, so
// every tick takes the way of a face that cannot be shown: the file refused,
// the face drawn, the error box asked for (once; it is not opened here).
template <class TMake> void TicksOnFaces(benchmark::State& state, TMake make) {
  const QString home = QDir::currentPath();
  QTemporaryDir dir;
  if (!dir.isValid() || !QDir(dir.path()).mkdir(QStringLiteral("dices"))) {
    state.SkipWithError("no scratch folder for the faces");
    return;
  }
  for (int face = 1; face <= 6; ++face)
    if (!make(dir.filePath(QStringLiteral("dices/dice%1.jpg").arg(face)))) {
      state.SkipWithError("the faces could not be made");
      return;
    }
  auto window = RollingWindow();
  QDir::setCurrent(dir.path());
  for (auto _ : state)
    Tick(*window);
  QDir::setCurrent(home);
  CheckStillRolling(state, *window);
}

// Faces of 1 GB, sparse: refused by their length, before a byte is read.
void BM_DiceTickSparseFace(benchmark::State& state) {
  TicksOnFaces(state, [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
  });
}
BENCHMARK(BM_DiceTickSparseFace)->Unit(benchmark::kMicrosecond);

// Faces that say they are empty and give 600 KB, as a file growing while it
// is read does: the command line of a waiting process. Each tick reads the
// bound, 256 KB and one byte, and stops there.
void BM_DiceTickEndlessFace(benchmark::State& state) {
  QProcess waiting;
  QStringList arguments{QStringLiteral("-c"), QStringLiteral("sleep 600; :"), QStringLiteral("sh")};
  for (int i = 0; i < 6; ++i)
    arguments << QString(100 * 1024, QLatin1Char('x'));
  waiting.start(QStringLiteral("/bin/sh"), arguments);
  if (!waiting.waitForStarted()) {
    state.SkipWithError("no process to read the command line of");
    return;
  }
  const QString line = QStringLiteral("/proc/%1/cmdline").arg(waiting.processId());
  TicksOnFaces(state, [&line](const QString& path) { return QFile::link(line, path); });
  waiting.kill();
  waiting.waitForFinished();
}
BENCHMARK(BM_DiceTickEndlessFace)->Unit(benchmark::kMicrosecond);

// Brings the window to the point just before the eleventh tick of a roll:
// the last answer given, the next turn started, ten faces shown.
void BeforeEleventhTick(TfQuib& window) {
  if (window.Game().Phase() == tpAwaitAnswer)
    window.stSumClick(0);
  window.btStartClick();
  if (window.Game().Phase() != tpAwaitRoll) { // the game was won: a new one
    window.mGameNewClick();
    window.btStartClick();
  }
  window.btDiceClick();
  for (int tick = 0; tick < DiceTickLimit; ++tick)
    window.tiQuibTimer();
  QCoreApplication::sendPostedEvents();
}

// Boxes that close before they open: the answers and wins of the played
// turns must not wait for a click.
class TClosedBoxes : public TBoxOpener {
public:
  void Open(QWidget*, const QString&, const QString&, TBoxKind) override {}
};

// The eleventh tick, which ends the roll: the pawn moves, the step boxes are
// filled and the steps change their looks; then the window repaints what changed.
void BM_EleventhTickPainted(benchmark::State& state) {
  auto window = std::make_unique<TfQuib>(TSmallRandom(BenchSeed), std::make_unique<TClosedBoxes>());
  window->show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    BeforeEleventhTick(*window);
    state.ResumeTiming();
    window->tiQuibTimer();
    QCoreApplication::sendPostedEvents();
  }
  if (window->Game().Phase() == tpRolling)
    state.SkipWithError("the eleventh tick did not end the roll");
}
BENCHMARK(BM_EleventhTickPainted)->Unit(benchmark::kMicrosecond);

// Builds a window and lets it run its first paint, like the program's start
// before the event loop; destroying it is not timed.
template <class TWindow, class... TArgs> void BuildAndPaint(benchmark::State& state, TArgs... args) {
  for (auto _ : state) {
    auto window = std::make_unique<TWindow>(args...);
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// TfQuib with its start-up work: layout, controls, model and the first board.
void BM_BuildWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<TfQuib>();
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMicrosecond);

void BM_BuildAndPaintWindow(benchmark::State& state) {
  BuildAndPaint<TfQuib>(state, std::function<int(int)>{});
}
BENCHMARK(BM_BuildAndPaintWindow)->Unit(benchmark::kMicrosecond);

void BM_BuildAndPaintBareWindow(benchmark::State& state) {
  BuildAndPaint<TBareWindow>(state, nullptr);
}
BENCHMARK(BM_BuildAndPaintBareWindow)->Unit(benchmark::kMicrosecond);

// The window reads its die pictures from ./dices: run where they are, either
// the current directory or the build directory above this program.
bool FindDicePictures() {
  if (QFileInfo::exists(QStringLiteral("dices/dice1.jpg")))
    return true;
  return QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/..")) &&
         QFileInfo::exists(QStringLiteral("dices/dice1.jpg"));
}

// The offscreen platform warns about every shown window that it cannot pass
// size hints on; that says nothing about the program.
QtMessageHandler StandardHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (StandardHandler && !text.contains(QLatin1String("propagateSizeHints")))
    StandardHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  StandardHandler = qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  if (!FindDicePictures()) {
    std::fprintf(stderr, "windowbench: no dices/dice1.jpg here nor in the build directory\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
