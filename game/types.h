// Types and fixed data of the Mondakuru rules.
#pragma once

#include <array>
#include <cstdint>

using TColor = std::uint32_t; // $00BBGGRR: red in bits 0-7, green 8-15, blue 16-23

// The addition task of one board field; its result is A + B.
struct TTask {
  std::int32_t A = 0;
  std::int32_t B = 0;
};

// One struck result cell: which cell, struck by which player slot.
struct TStrikeMark {
  std::int32_t Cell = 0;
  std::int32_t Player = 0;
};

// Each enumeration is followed by the number of its values, for the tables
// and arrays indexed by it.
enum TTurnPhase { tpSetup, tpAwaitRoll, tpRolling, tpAwaitAnswer, tpTurnDone, tpGameOver };
enum TMistakeRule { mrBackTwo, mrBackThree, mrBackToPrevious };
constexpr int MistakeRuleCount = mrBackToPrevious + 1;
enum TArrivalRule { arMayPass, arExactRoll };
constexpr int ArrivalRuleCount = arExactRoll + 1;
enum TTurnStep { tsDice, tsMove, tsCalc, tsResult, tsMoveBack };
constexpr int TurnStepCount = tsMoveBack + 1;
enum TMessageKind { mkWarning, mkInformation };
constexpr int MessageKindCount = mkInformation + 1;

constexpr int FieldCount = 30;
constexpr int StartField = 0;
constexpr int GoalField = 29;
constexpr int MaxPlayers = 4;
constexpr int SumCellCount = 42;
constexpr int MarkCapacity = 168;
constexpr int DiceTickLimit = 10;
constexpr int MinPlayers = 1;    // the fewest players a game takes
constexpr int DiceFaceCount = 6; // a roll is 1 to DiceFaceCount

// The deal: every field between START and ZIEL holds a task.
constexpr int FirstTaskField = StartField + 1;                     // the first field with a task
constexpr int LastTaskField = GoalField - 1;                       // the last field with a task
constexpr int TaskFieldCount = LastTaskField - FirstTaskField + 1; // the fields the shuffle exchanges
constexpr int SmallestAddend = 7;                                  // no number of a task is smaller
constexpr int LargestAddend = 19;                                  // no number of a task is larger
constexpr int AddendChoices = LargestAddend - SmallestAddend + 1;  // the numbers one draw chooses from
constexpr int ExcludedAddend = 10;                                 // never a number of a task
constexpr int LargestSum = 30;                                     // no task adds up to more
// Before the shuffle the first DoubleCount task fields hold the doubles A + A,
// A counting up from SmallestAddend with SubstituteDouble in place of
// ExcludedAddend; the other task fields hold drawn pairs.
constexpr int DoubleCount = 8;       // the fixed doubles of every board
constexpr int SubstituteDouble = 15; // A of the double dealt instead of ExcludedAddend twice
constexpr int ShuffleSwaps = 50;     // exchanges of two random task fields after the deal

static_assert(SmallestAddend + DoubleCount - 1 <= LargestAddend && SubstituteDouble <= LargestAddend &&
                  2 * SubstituteDouble <= LargestSum && 2 * (SmallestAddend + DoubleCount - 1) <= LargestSum,
              "the doubles (game/types.h) must stay within LargestAddend and LargestSum");

// How many tasks of one board may share a sum, the doubles included: from a
// band's FromSum up to the next band's, at most Most.
struct TQuotaBand {
  int FromSum;
  int Most;
};
constexpr auto SumQuotaBands = std::to_array<TQuotaBand>({{11, 2}, {24, 3}, {29, 1}});

// Value of each result cell; cell index = 7 * row + column (6 rows, 7 columns).
constexpr std::array<int, SumCellCount> SumCellValues = {
    11, 11, 16, 16, 22, 22, 28, //
    12, 12, 17, 17, 23, 23, 28, //
    13, 13, 18, 18, 24, 24, 29, //
    14, 14, 19, 19, 25, 25, 29, //
    15, 15, 20, 20, 26, 26, 30, //
    15, 15, 21, 21, 27, 27, 30, //
};

static_assert(MarkCapacity == MaxPlayers * SumCellCount,
              "MarkCapacity (game/types.h) is one bar for each player on each cell");

// The settings a fresh model starts with; the window shows the same before it
// first asks the model.
constexpr int InitialPlayerCount = 2;
// The starting names are in texts.h with the other texts.
// Red, blue, lime, yellow.
constexpr auto InitialColors = std::to_array<TColor>({0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF});
static_assert(InitialColors.size() == MaxPlayers,
              "InitialColors (game/types.h) needs a colour for each of MaxPlayers");
constexpr TMistakeRule InitialMistakeRule = mrBackTwo;
constexpr TArrivalRule InitialArrivalRule = arMayPass;
