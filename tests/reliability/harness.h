// A game with its mirror view, driven one generated operation at a time;
// after every operation the rules' promises are checked.
#pragma once

#include "gamechecks.h"
#include "gameops.h"
#include "snapshot.h"

#include <string>

struct TRunStats {
  long Ops = 0, Boards = 0, Wins = 0, Blocked = 0, Warnings = 0, AllStruck = 0, NestedTicks = 0;
  int MostMarks = 0;
  TRunStats& operator+=(const TRunStats& o);
};

class THarness {
public:
  // seed: the model's random source; ticksPerBox: timer ticks delivered while
  // a message box is open and the timer runs.
  THarness(TDriving driving, unsigned seed, int ticksPerBox);
  // Applies the op, if the window would let it reach the model, and returns
  // why the outcome breaks a rule; empty when it keeps all of them.
  std::string Apply(const TOp& op);
  const TGame& Game() const { return FGame; }
  const TRunStats& Stats() const { return FStats; }

private:
  bool Reaches(const TOp& op) const;
  void Run(const TOp& op);
  std::string CheckOutcome(const TOp& op, const TSnapshot& before, long calls, std::size_t boxes);
  void Count(const TSnapshot& before, std::size_t boxes);

  TMirrorView FView;
  TGame FGame;
  TDriving FDriving;
  bool FWeiderDue = false;
  TRunStats FStats;
};
