/*
 * Draws random operations with RapidCheck and turns them into ones a game can carry out. AnyOp and
 * PlayOp choose by weight and know nothing of the game; Resolve then looks at the model to settle
 * kinds such as Next, AnswerRight or RenameTaken. It must therefore be called just before the
 * operation is applied, as the answer depends on the state at that moment.
 */
#include "gameops.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

namespace gen = rc::gen;

// Indexed by the value of TOpKind, so the names must keep the order of the enum, and a new kind
// needs its name here.
constexpr const char* KindNames[] = {
    "NewGame",     "Start",  "Roll",        "Tick",       "Answer", "AnswerRight", "AnswerStruck", "Next",
    "PlayerCount", "Rename", "RenameTaken", "BeginColor", "Choose", "ChooseTaken", "Mistake",      "Arrival",
};

// The twenty colours of the window's colour picker.
constexpr TColor Palette[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                              0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
                              0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

// Names at the edges of the rules: empty and blank ones, some that differ only in case or a
// trailing space, invisible characters, bytes that are not UTF-8 and a very long one. The name
// with a zero byte needs its length given, or it would end after the a.
std::vector<std::string> NamePool() {
  return {"",
          " ",
          "Spiller 1",
          "Spiller 2",
          "spiller 1",
          "Spiller 1 ",
          "Léa",
          "🎲 Mia",
          "שָׁלוֹם",
          "e\u0301e\u0301",
          "\xff\xfe",
          std::string("a\0b", 3),
          "Zoë-Ann",
          "ß",
          "TOM",
          std::string(10000, 'z'),
          "\u00A0\u3000",
          "Spiller 1\u200B",
          "\u202Eabc",
          "a\tb\nc",
          "\u2067\u200D\u2069",
          "x\xE2\x80"};
}

rc::Gen<TOp> Op(TOpKind kind, rc::Gen<int> arg) {
  return gen::map(arg, [kind](int a) { return TOp{kind, a, {}}; });
}

rc::Gen<TOp> RenameOp() {
  auto text =
      gen::weightedOneOf<std::string>({{3, gen::elementOf(NamePool())}, {1, gen::string<std::string>()}});
  // The valid slots are listed twice to weigh them: -1 and 4 come up in one of five draws.
  return gen::map(gen::pair(gen::element(0, 1, 2, 3, 0, 1, 2, 3, -1, 4), text),
                  [](const std::pair<int, std::string>& p) {
                    return TOp{TOpKind::Rename, p.first, p.second};
                  });
}

rc::Gen<int> ColorArg() {
  return gen::weightedOneOf<int>(
      {{4, gen::elementOf(std::vector<int>(std::begin(Palette), std::end(Palette)))},
       {1, gen::arbitrary<int>()}});
}

} // namespace

std::ostream& operator<<(std::ostream& os, const TOp& op) {
  os << KindNames[static_cast<int>(op.Kind)] << "(" << op.Arg;
  if (op.Kind == TOpKind::Rename)
    os << ", \"" << op.Text.substr(0, 40) << (op.Text.size() > 40 ? "...\"" : "\"");
  return os << ")";
}

// Next has 150 of the 207 parts, so that games get on between the other operations. Several ranges
// reach past the valid arguments on purpose, and the upper end of inRange is itself excluded.
rc::Gen<TOp> AnyOp() {
  using K = TOpKind;
  return gen::weightedOneOf<TOp>({
      {150, Op(K::Next, gen::inRange(0, 50))},
      {10, gen::just(TOp{K::Tick, 0, {}})},
      {6, Op(K::Answer, gen::inRange(-2, 45))},
      {4, Op(K::AnswerRight, gen::just(0))},
      {4, Op(K::AnswerStruck, gen::inRange(0, MarkCapacity))},
      {3, gen::just(TOp{K::Start, 0, {}})},
      {3, gen::just(TOp{K::Roll, 0, {}})},
      {1, gen::just(TOp{K::NewGame, 0, {}})},
      {4, Op(K::PlayerCount, gen::element(1, 2, 3, 4, 1, 2, 3, 4, 0, 5, -1))},
      {4, RenameOp()},
      {3, Op(K::RenameTaken, gen::inRange(0, 16))},
      {4, Op(K::BeginColor, gen::element(0, 1, 2, 3, 0, 1, 2, 3, -1, 4))},
      {4, Op(K::Choose, ColorArg())},
      {3, Op(K::ChooseTaken, gen::inRange(0, MaxPlayers))},
      {2, Op(K::Mistake, gen::inRange(0, MistakeRuleCount + 1))}, // one past the last rule too
      {2, Op(K::Arrival, gen::inRange(0, ArrivalRuleCount))},
  });
}

// Only moves of the game, no settings. With 42 cells, the arguments 42 and 43 of Next make Resolve
// pick the right answer.
rc::Gen<TOp> PlayOp() {
  using K = TOpKind;
  return gen::weightedOneOf<TOp>({
      {40, Op(K::Next, gen::inRange(0, 44))},
      {3, Op(K::AnswerStruck, gen::inRange(0, MarkCapacity))},
      {1, Op(K::AnswerRight, gen::just(0))},
  });
}

TOp Resolve(const TOp& op, const TGame& g) {
  const int p = g.CurrentPlayer();
  switch (op.Kind) {
  case TOpKind::AnswerRight:
    // The first pass looks for a free cell with the right sum, the second accepts a struck one. If
    // no cell has the sum, cell 0 is answered.
    for (bool free : {true, false})
      for (int c = 0; c < SumCellCount; ++c)
        if (SumCellValues[c] == g.TaskSum() && (!free || !g.IsStruck(c, p)))
          return {TOpKind::Answer, c, {}};
    return {TOpKind::Answer, 0, {}};
  case TOpKind::AnswerStruck: {
    std::vector<int> struck;
    for (int k = 0; k < g.MarkCount(); ++k)
      if (g.Marks()[k].Player == p)
        struck.push_back(g.Marks()[k].Cell);
    // With the cells 5, 17 and 30 struck, the argument 7 picks 7 % 3 = 1, which is cell 17. The
    // argument must not be negative.
    return {TOpKind::Answer, struck.empty() ? op.Arg % SumCellCount : struck[op.Arg % struck.size()], {}};
  }
  case TOpKind::Next:
    switch (g.Phase()) {
    case tpSetup: // mostly wait, so that names, colours and settings change before the game
      return {op.Arg % 6 == 0 ? TOpKind::Start : TOpKind::Tick, 0, {}};
    case tpTurnDone:
      return {TOpKind::Start, 0, {}};
    case tpAwaitRoll:
      return {TOpKind::Roll, 0, {}};
    case tpRolling:
      return {TOpKind::Tick, 0, {}};
    case tpAwaitAnswer:
      return op.Arg < SumCellCount ? TOp{TOpKind::Answer, op.Arg, {}}
                                   : Resolve({TOpKind::AnswerRight, 0, {}}, g);
    case tpGameOver:
      return {TOpKind::NewGame, 0, {}};
    }
    return op;
  case TOpKind::RenameTaken:
    // One argument holds two choices: with four slots, 6 gives slot 2 the name of slot 1. Where
    // both are the same, as for 5, a player gets their own name again.
    return {TOpKind::Rename, op.Arg % MaxPlayers, g.PlayerNames()[op.Arg / MaxPlayers % MaxPlayers]};
  case TOpKind::ChooseTaken:
    // The colour may also be the choosing player's own, or that of an unused slot.
    return {TOpKind::Choose, static_cast<int>(g.PlayerColors()[op.Arg % MaxPlayers]), {}};
  default:
    return op;
  }
}

bool IsPaletteColor(TColor color) {
  return std::find(std::begin(Palette), std::end(Palette), color) != std::end(Palette);
}
