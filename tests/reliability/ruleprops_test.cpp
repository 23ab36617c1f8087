// Property tests of the rules: long random sequences of every TGame
// operation, each checked against the rules' promises, and many dealt boards.
#include "boardrules.h"
#include "harness.h"
#include "propertycheck.h"
#include "testrandom.h"

#include <iostream>
#include <sstream>

namespace {

namespace gen = rc::gen;

TRunStats Totals;

// The failing op with the few before it.
std::string Describe(const std::vector<TOp>& ops, std::size_t index, const std::string& fault) {
  std::ostringstream text;
  text << "operation " << index << ", " << ops[index] << ": " << fault << "\nafter";
  for (std::size_t i = index > 8 ? index - 8 : 0; i < index; ++i)
    text << " " << ops[i];
  return text.str();
}

// Plays the ops on a fresh model; the window deals a board before any event.
void Play(TDriving driving, unsigned seed, int ticksPerBox, const std::vector<TOp>& ops) {
  THarness harness(driving, seed, ticksPerBox);
  if (driving == TDriving::Window)
    if (std::string fault = harness.Apply({TOpKind::NewGame, 0, {}}); !fault.empty())
      RC_FAIL("the first NewGame: " + fault);
  for (std::size_t i = 0; i < ops.size(); ++i)
    if (std::string fault = harness.Apply(ops[i]); !fault.empty())
      RC_FAIL(Describe(ops, i, fault));
  Totals += harness.Stats();
}

// A sequence of up to scale * 100 ops, about scale * 25 on average.
rc::Gen<std::vector<TOp>> Sequence(rc::Gen<TOp> op, double scale) {
  return gen::scale(scale, gen::container<std::vector<TOp>>(std::move(op)));
}

void Report(const char* what) {
  std::cout << what << ": " << Totals.Ops << " operations, " << Totals.Boards << " boards, " << Totals.Wins
            << " games won, " << Totals.Blocked << " blocked rolls, " << Totals.Warnings << " warnings, "
            << Totals.AllStruck << " all-struck boxes, " << Totals.NestedTicks
            << " ticks inside boxes, at most " << Totals.MostMarks << " marks in a game" << std::endl;
  Totals = {};
}

} // namespace

// Events as the window delivers them: settings and names only while the menu
// and the name boxes are open for them, buttons only while enabled.
TEST(RuleProperties, WindowEventsKeepEveryRule) {
  CheckProperty(500, true, [] {
    const auto seed = *gen::arbitrary<unsigned>();
    Play(TDriving::Window, seed, 2, *Sequence(AnyOp(), 10));
  });
  Report("window events");
}

// Every operation in every phase, for inactive slots and with arguments out
// of range, also while a message box lets the running timer tick.
TEST(RuleProperties, HostileCallsKeepEveryRule) {
  CheckProperty(300, true, [] {
    const auto seed = *gen::arbitrary<unsigned>();
    const int ticksPerBox = *gen::inRange(0, 4);
    Play(TDriving::Hostile, seed, ticksPerBox, *Sequence(AnyOp(), 10));
  });
  Report("hostile calls");
}

// Long games without a new board, so that players strike most of the grid
// and reach the all-struck answers. Failures are reported unshrunk, with the
// ops before the failing one.
TEST(RuleProperties, LongGamesKeepEveryRule) {
  CheckProperty(50, false, [] {
    const auto seed = *gen::arbitrary<unsigned>();
    std::vector<TOp> ops = {{TOpKind::PlayerCount, *gen::inRange(1, MaxPlayers + 1), {}},
                            {TOpKind::Mistake, *gen::element(1, 1, 2, 0), {}},
                            {TOpKind::Arrival, *gen::inRange(0, 2), {}}};
    const std::vector<TOp> play = *Sequence(PlayOp(), 60);
    ops.insert(ops.end(), play.begin(), play.end());
    Play(TDriving::Window, seed, 2, ops);
  });
  Report("long games");
}

// 1000 boards per case, each dealt by NewGame from a seeded generator.
TEST(RuleProperties, EveryDealtBoardKeepsTheDealingRules) {
  long boards = 0;
  CheckProperty(100, true, [&boards] {
    const auto seed = *gen::arbitrary<unsigned>();
    TMirrorView view;
    TGame game(view, TSmallRandom(seed));
    for (int i = 0; i < 1000; ++i, ++boards) {
      game.NewGame();
      const std::string fault = BoardFault(game.Tasks());
      RC_ASSERT(fault == "");
      RC_ASSERT(CaptionFault(game.Tasks(), view.FieldCaptions) == "");
    }
  });
  std::cout << "dealt boards: " << boards << std::endl;
}
