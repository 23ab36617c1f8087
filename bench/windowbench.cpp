// The window's own work on the offscreen platform: one die tick (the model's
// tick plus reading and decoding the face picture) and building the window.
#include "barewindow.h"
#include "fquib.h"
#include "testrandom.h"
#include "widgets/messagebox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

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
