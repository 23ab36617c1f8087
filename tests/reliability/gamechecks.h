// The promises of the rules, checked on a model and on what its view shows.
#pragma once

#include "game.h"
#include "mirrorview.h"

#include <string>

// Window: settings and names change only in the setup phase, as the window's
// menu and name boxes allow. Hostile: any operation at any time.
enum class TDriving { Window, Hostile };

// Why the model's state breaks a rule; empty when it keeps all of them.
std::string ModelFault(const TGame& game, TDriving driving);

// Why the view does not show what the model's state demands; empty when it
// does. weiderDue: a turn of the running game has ended, so Start reads Weider.
std::string DisplayFault(const TGame& game, const TMirrorView& view, TDriving driving, bool weiderDue);

// Whether one operation may move the phase from `before` to `after`.
enum class TPhaseMove { None, NewGame, Start, Roll, Tick, Answer };
bool MoveAllowed(TPhaseMove move, TTurnPhase before, TTurnPhase after);
