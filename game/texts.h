// Every text the rules show, in Luxembourgish, each standing once here, and
// the texts the rules compose from the game state for the window's captions.
#pragma once

#include "types.h"

#include <array>
#include <string>

namespace RuleText {
inline constexpr const char* Start = "Start"; // the Start button of a new game
inline constexpr const char* Continue = "Weider";
inline constexpr const char* StartField = "START";
inline constexpr const char* GoalField = "ZIEL";
inline constexpr const char* Round = "Ronn "; // "Ronn 3: ANNA"
inline constexpr const char* RoundSeparator = ": ";
inline constexpr const char* OneField = " Feld"; // "1 Feld"
inline constexpr const char* Fields = " Felder"; // "4 Felder"
inline constexpr const char* TaskQuestion = " = ?";
inline constexpr const char* CannotMove = "Kann net réckelen!";
inline constexpr const char* Correct = "Richteg Äntwert";
inline constexpr const char* Wrong = "Falsch Äntwert";
inline constexpr const char* BackTwo = "2 Felder zréckréckelen";
inline constexpr const char* BackThree = "3 Felder zréckréckelen";
inline constexpr const char* BackToPrevious = "Op d'Feld vu virdrun zréckréckelen";
inline constexpr const char* RollAgain = "Zréck a nach eemol wierfelen";
inline constexpr const char* GameOverCaption = "Enn vum Spill";
inline constexpr const char* Winner = "Gewënner ass: ";
inline constexpr const char* WarningCaption = "Talvenko";
inline constexpr const char* AlreadyStruck = "Dat Resultat ass schon durechgestrach!";
inline constexpr const char* AllStruck = "All Felder mat deem Resultat si schon durechgestrach!";
inline constexpr const char* NameInvalid = "Dee Numm ass net valabel! Setzen zréck op dee vu virdrun...";
inline constexpr const char* ColorInvalid = "Déi Faarf ass net valabel! Setzen zréck op déi vu virdrun...";
} // namespace RuleText

// The starting names of the player slots.
inline constexpr auto InitialNames =
    std::to_array<const char*>({"Spiller 1", "Spiller 2", "Spiller 3", "Spiller 4"});
static_assert(InitialNames.size() == MaxPlayers,
              "InitialNames (game/texts.h) needs a name for each of MaxPlayers");

// A task as its field shows it: both numbers in decimal joined by " + ", e.g. "12 + 9".
std::string TaskCaption(const TTask& task);

// The text with the ASCII letters a to z turned into A to Z; every other byte,
// accented letters and the rest of UTF-8 included, stays as it is.
std::string AsciiUpper(std::string text);
