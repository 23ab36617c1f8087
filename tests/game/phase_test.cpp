// Operations called in a phase in which they have nothing to do change no
// state, draw nothing and make no view call.
#include "gamefixture.h"

#include <functional>
#include <map>

namespace {

using TOperation = std::function<void(TGame&)>;

// The names are the keys used in the Idle lists, and at() throws for a name missing here. The map
// is built at the first call and then shared. The grey 0x808080 differs from the initial colours,
// so an accepted choice would show in the state.
const std::map<std::string, TOperation>& Operations() {
  static const std::map<std::string, TOperation> operations = {
      {"StartOrContinue", [](TGame& g) { g.StartOrContinue(); }},
      {"RollDice", [](TGame& g) { g.RollDice(); }},
      {"DiceTick", [](TGame& g) { g.DiceTick(); }},
      {"AnswerRight", [](TGame& g) { g.AnswerCell(18); }}, // 24: the sum of field 6
      {"AnswerWrong", [](TGame& g) { g.AnswerCell(0); }},
      {"BeginColorChoice", [](TGame& g) { g.BeginColorChoice(1); }},
      {"ChooseColor", [](TGame& g) { g.ChooseColor(0x808080); }},
  };
  return operations;
}

} // namespace

// Operations are listed by name so that a failure message can say which one had an effect.
struct TPhaseCase {
  const char* Name;
  TTurnPhase Phase;
  std::vector<std::string> Idle; // operations that must do nothing here
};

class TIdleInPhase : public TGameTest, public testing::WithParamInterface<TPhaseCase> {
protected:
  // Brings the game into the case's phase; the colour picker was opened for
  // slot 1 while the game was set up.
  void Reach(TTurnPhase phase) {
    // Must come first, as it has no effect once the game has started. It gives ChooseColor a slot
    // to act on, so that only the phase can stop it later.
    Game.BeginColorChoice(1);
    if (phase == tpSetup) {
      DealKnownBoard();
      return;
    }
    // With one player each turn moves the same pawn: four sixes and a five reach 29, the goal. The
    // last roll is not a PlayTurn, because no answer is awaited there. For tpAwaitRoll, BeginGame
    // alone is enough.
    BeginGame(phase == tpGameOver ? 1 : 2);
    if (phase == tpGameOver) {
      for (int i = 0; i < 4; ++i)
        PlayTurn(6);
      Roll(5);
    } else if (phase == tpRolling) {
      // Two faces for two ticks use up the script and stop well before the roll ends.
      Random.PushFaces({2, 3});
      Game.RollDice();
      Tick(2);
    } else if (phase == tpAwaitAnswer || phase == tpTurnDone) {
      Roll(6);
      if (phase == tpTurnDone)
        Game.AnswerCell(0);
    }
  }
};

TEST_P(TIdleInPhase, OperationDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(Reach(GetParam().Phase));
  ASSERT_EQ(Game.Phase(), GetParam().Phase);
  ASSERT_EQ(Random.Remaining(), 0);
  const std::string state = StateOf(Game);
  // The operations run one after another on the same game, which works because each must leave the
  // state untouched.
  for (const std::string& name : GetParam().Idle) {
    View.Clear();
    Operations().at(name)(Game);
    EXPECT_EQ(View.Calls(), std::vector<std::string>{}) << name;
    EXPECT_EQ(StateOf(Game), state) << name << " changed the state";
  }
}

// An operation left out of a list is not tried in that phase: Setup leaves out Start and the
// colour choice, Rolling leaves out DiceTick and RollDice. GameOver lists all seven.
INSTANTIATE_TEST_SUITE_P(
    Phases, TIdleInPhase,
    testing::Values(
        TPhaseCase{"Setup", tpSetup, {"RollDice", "DiceTick", "AnswerRight", "AnswerWrong"}},
        TPhaseCase{
            "AwaitRoll",
            tpAwaitRoll,
            {"StartOrContinue", "DiceTick", "AnswerRight", "AnswerWrong", "BeginColorChoice", "ChooseColor"}},
        TPhaseCase{"Rolling",
                   tpRolling,
                   {"StartOrContinue", "AnswerRight", "AnswerWrong", "BeginColorChoice", "ChooseColor"}},
        TPhaseCase{"AwaitAnswer",
                   tpAwaitAnswer,
                   {"StartOrContinue", "RollDice", "DiceTick", "BeginColorChoice", "ChooseColor"}},
        TPhaseCase{"TurnDone",
                   tpTurnDone,
                   {"RollDice", "DiceTick", "AnswerRight", "AnswerWrong", "BeginColorChoice", "ChooseColor"}},
        TPhaseCase{"GameOver",
                   tpGameOver,
                   {"StartOrContinue", "RollDice", "DiceTick", "AnswerRight", "AnswerWrong",
                    "BeginColorChoice", "ChooseColor"}}),
    [](const testing::TestParamInfo<TPhaseCase>& info) { return info.param.Name; });
