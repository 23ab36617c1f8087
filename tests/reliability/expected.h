// What one resolved operation must do to the state, by the rules.
#pragma once

#include "gameops.h"
#include "snapshot.h"

struct TExpected {
  explicit TExpected(const TSnapshot& state, int boxes = 0, int calls = -1)
      : State(state), Boxes(boxes), Calls(calls) {}
  TSnapshot State;         // the state afterwards; Dice and Tasks as noted below
  int Boxes = 0;           // message boxes shown
  int Calls = -1;          // view calls, -1 when not fixed
  bool DrawsDice = false;  // Dice is drawn anew (1..6)
  bool DealsBoard = false; // Tasks are dealt anew
};

// The expected outcome of `op` on a model in state `before`. An operation in
// a phase where it has nothing to do, or with an argument outside its range,
// changes nothing and calls no view operation.
TExpected Expect(const TOp& op, const TSnapshot& before);
