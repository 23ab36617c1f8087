// Operations on a TGame as RapidCheck generates them.
#pragma once

#include "game.h"

#include <rapidcheck.h>

#include <iosfwd>
#include <string>

enum class TOpKind {
  NewGame,
  Start,
  Roll,
  Tick,
  Answer,
  AnswerRight,
  AnswerStruck,
  Next,
  PlayerCount,
  Rename,
  RenameTaken,
  BeginColor,
  Choose,
  ChooseTaken,
  Mistake,
  Arrival
};

// One user event. Arg and Text are its argument (Choose: the colour's bits);
// the *Right, *Struck, *Taken and Next kinds take theirs from the state.
struct TOp {
  TOpKind Kind = TOpKind::Next;
  int Arg = 0;
  std::string Text;
};
std::ostream& operator<<(std::ostream& os, const TOp& op);

// Any operation, weighted towards the ones that move a game on.
rc::Gen<TOp> AnyOp();
// Only the operations that play: the turn's own events and the answers.
rc::Gen<TOp> PlayOp();

// The op with its argument taken from the game where its kind says so; the
// result is one of NewGame, Start, Roll, Tick, Answer, PlayerCount, Rename,
// BeginColor, Choose, Mistake, Arrival.
TOp Resolve(const TOp& op, const TGame& game);

// The colours the window's colour picker offers.
bool IsPaletteColor(TColor color);
