// The rules alone, on a view that shows nothing: dealing a board and one whole turn.
#include "game.h"
#include "nullview.h"
#include "testrandom.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>

namespace {

// The seed of the deterministic source, so that timings do not depend on the
// program's clock-seeded engine.
constexpr std::uint64_t BenchSeed = 0x853c49e6748fea9bULL;

// NewGame with the program's own clock-seeded random source.
void BM_NewGame(benchmark::State& state) {
  TNullView view;
  TGame game(view);
  for (auto _ : state) {
    game.NewGame();
    benchmark::DoNotOptimize(game.Tasks().data());
  }
}
BENCHMARK(BM_NewGame);

// NewGame with the cheap deterministic source: the dealing itself.
void BM_NewGameLcg(benchmark::State& state) {
  TNullView view;
  TGame game(view, TSmallRandom(BenchSeed));
  for (auto _ : state) {
    game.NewGame();
    benchmark::DoNotOptimize(game.Tasks().data());
  }
}
BENCHMARK(BM_NewGameLcg);

// The result cells of each sum 0..30 as a bit set over cell indices.
constexpr std::array<std::uint64_t, 31> CellsOfSum = [] {
  std::array<std::uint64_t, 31> bits{};
  for (int c = 0; c < SumCellCount; ++c)
    bits[SumCellValues[c]] |= std::uint64_t{1} << c;
  return bits;
}();

// Plays turns with four players and answers like a player who knows the sums:
// the first result cell with the right value that the player has not struck
// yet, else the first cell not struck yet (a wrong answer).
class TTurnPlayer {
public:
  TTurnPlayer() : FGame(FView, TSmallRandom(BenchSeed)) {
    FGame.SetPlayerCount(MaxPlayers);
    Restart();
  }

  // Start, roll, ten faces, the move and (unless the roll won) the answer.
  void Turn() {
    FGame.StartOrContinue();
    FGame.RollDice();
    for (int t = 0; t <= DiceTickLimit; ++t)
      FGame.DiceTick();
    if (FGame.Phase() == tpAwaitAnswer)
      Answer();
  }

  // A won game (or a player without a free cell) needs a new board.
  bool NeedsRestart() const { return FGame.Phase() != tpTurnDone; }

  void Restart() {
    FGame.NewGame();
    FStruck.fill(0);
  }

private:
  void Answer() {
    const int p = FGame.CurrentPlayer();
    const std::uint64_t free = ~FStruck[p] & ((std::uint64_t{1} << SumCellCount) - 1);
    if (!free)
      return; // every cell struck: the turn stays open and the game restarts
    const std::uint64_t right = free & CellsOfSum[FGame.TaskSum()];
    const int cell = std::countr_zero(right ? right : free);
    FStruck[p] |= std::uint64_t{1} << cell;
    FGame.AnswerCell(cell);
  }

  TNullView FView;
  TGame FGame;
  std::array<std::uint64_t, MaxPlayers> FStruck{};
};

void BM_Turn(benchmark::State& state) {
  TTurnPlayer player;
  std::int64_t games = 0;
  for (auto _ : state) {
    player.Turn();
    if (player.NeedsRestart()) {
      state.PauseTiming();
      player.Restart();
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_Turn);

} // namespace

BENCHMARK_MAIN();
