// Every text the window shows or speaks of its own, in Luxembourgish, each
// standing once here; the texts of the rules are in game/texts.h. A text
// with %1 takes a number or a name in its place.
#pragma once

#include "appinfo.h"
#include "texts.h"
#include "types.h"

#include <array>

namespace WindowText {
// The window and its panels.
inline constexpr const char* WindowTitle = "Mondakuru";
inline constexpr const char* Title = "Mondakuru fir Kanner.";
inline constexpr const char* Players = "Spiller"; // the panel's column and the menu
inline constexpr const char* Name = "Numm";
inline constexpr const char* Color = "Faarf"; // the panel's column and the picker's caption
inline constexpr const char* RoundAtStart = "Ronn.";
inline constexpr const char* Roll = "Wierfelen";
inline constexpr const char* StepDice = "1. Wierfelen.";
inline constexpr const char* StepMove = "2. Réckelen.";
inline constexpr const char* StepCalc = "3. Rechenaufgab léisen.";
inline constexpr const char* StepResult = "4. Resultat duurchsträichen.";
inline constexpr const char* StepMoveBack = "5. Zréckréckelen.";

// The menu.
inline constexpr const char* GameMenu = "Spill";
inline constexpr const char* NewGame = "Neit Spill";
inline constexpr const char* Exit = "Verloossen";
inline constexpr const char* OptionsMenu = "Astellungen";
inline constexpr auto PlayerCountItems =
    std::to_array<const char*>({"1 Spiller", "2 Spiller", "3 Spiller", "4 Spiller"});
static_assert(PlayerCountItems.size() == MaxPlayers,
              "PlayerCountItems (spill/tables/windowtexts.h) needs a caption for each player count");
inline constexpr const char* MistakeMenu = "Rechefeeler";
// By TMistakeRule; the first two read as the penalty they set.
inline constexpr auto MistakeItems =
    std::to_array<const char*>({RuleText::BackTwo, RuleText::BackThree, "Zréck op d'Feld vu virdrun"});
static_assert(MistakeItems.size() == MistakeRuleCount,
              "MistakeItems (spill/tables/windowtexts.h) needs a caption for each mistake rule");
inline constexpr const char* ArrivalMenu = "Am Zil ukommen";
// By TArrivalRule.
inline constexpr auto ArrivalItems =
    std::to_array<const char*>({"D'Zil passéieren däerfen", "Genau Wierfelpunkten"});
static_assert(ArrivalItems.size() == ArrivalRuleCount,
              "ArrivalItems (spill/tables/windowtexts.h) needs a caption for each arrival rule");
inline constexpr const char* HelpMenu = "Hëllef"; // the menu and its item
inline constexpr const char* About = "Info";
inline constexpr const char* AboutCaption = "Info \"Talvenko\"";
inline constexpr const char* AboutText =
    "Mondakuru.\r\n"
    "E Wierfelspill fir Kanner, bei deem een op all Feld, wou een hikënnt, "
    "eng Rechenaufgab léise muss.\r\n\r\n"
    "Versioun " MONDAKURU_VERSION;

// Error boxes.
inline constexpr const char* ErrorCaption = "Feeler";
inline constexpr const char* UnknownError = "Onbekannte Feeler.";
inline constexpr const char* FaceError = "D'Bild \"%1\" konnt net geluede ginn: %2"; // the file, the reason
// Why a die picture could not be read, by TFaceFault; none for ffNone.
// look/diceface.cpp checks them against the faults.
inline constexpr auto FaceFaults = std::to_array<const char*>({
    "",                                        // ffNone
    "d'Datei gëtt et net.",                    // ffMissing
    "et ass keng gewéinlech Datei.",           // ffNotRegular
    "d'Bild ass ze grouss.",                   // ffTooLarge
    "d'Datei ass ze grouss (méi wéi 256 KB).", // ffTooLong
    "et ass kee JPEG-Bild.",                   // ffNotJpeg
    "d'Datei ass beschiedegt.",                // ffDamaged
    "d'Datei konnt net gelies ginn.",          // ffUnreadable
});

// What a screen reader hears of where the pawns stand, of the end of a game
// and of what the menu did (access/accessible.cpp puts them together).
inline constexpr const char* PawnAtGoal = "%1: %2.";    // "Mia: ZIEL."
inline constexpr const char* PawnOnWay = "%1: %2, %3."; // "Mia: Feld 12, nach 17 Felder bis ZIEL."
inline constexpr const char* ToGoal = "nach %1 bis %2"; // "nach 17 Felder bis ZIEL"
inline constexpr const char* NotStarted = "D'Spill huet nach net ugefaangen.";
inline constexpr const char* GameOver = "D'Spill ass eriwwer.";
inline constexpr const char* RolledToGoal = "Gewierfelt: %1. Elo op %2."; // the winning roll
inline constexpr const char* WayOn = "Fir en neit Spill: Alt, Spill, Neit Spill.";
inline constexpr const char* NewBoard =
    "Neit Spill: nei Rechenaufgaben op de Felder, all Spillfiguren op %1.";
inline constexpr const char* HelpOpens = "D'Hëllef gëtt opgemaach.";
inline constexpr const char* HelpMissing = "D'Hëllef konnt net opgemaach ginn: d'Säit gëtt et net.";
inline constexpr const char* HelpRefused =
    "D'Hëllef konnt net opgemaach ginn: de Computer kann d'Säit net weisen.";

// What a screen reader says.
inline constexpr const char* NameBox = "Numm vum Spiller %1";
inline constexpr const char* NumberBox = "Nummer vum Spiller %1"; // the box that shows the player's number
inline constexpr const char* Field = "Feld %1";
inline constexpr const char* FieldWithTask = "%1: %2"; // "Feld 5: 12 + 9"
inline constexpr const char* Pawn = "Spillfigur: %1";
inline constexpr const char* Swatch = "Faarf: %1";
inline constexpr const char* Dice = "Wierfel: %1";
inline constexpr const char* Mark = "Stréch op %1: %2";
inline constexpr const char* StruckBy = "Duerchgestrach vun: %1";
inline constexpr const char* NameSeparator = ", "; // "Anna, Ben"
inline constexpr const char* Plus = " plus ";      // "19 plus 8" for "19 + 8"
inline constexpr const char* CellFree = "fräi";
inline constexpr const char* CellNotFree = "net méi fräi";
inline constexpr const char* CellStruckBy = "%1. %2"; // "fräi. Duerchgestrach vun: Ben"
inline constexpr const char* PickerOpened = "Aktuell Faarf: %1.";
inline constexpr const char* Rolled = "%1 Gewierfelt: %2.";     // "Kann net réckelen! Gewierfelt: 5."
inline constexpr const char* Struck = "%1 duerchgestrach, %2."; // "27 duerchgestrach, nach 1 fräi."
inline constexpr const char* StillFree = "nach %1 fräi";
inline constexpr const char* NoneFree = "keng méi fräi";
inline constexpr const char* MovedBack = "Elo op %1."; // "Elo op Feld 6."
inline constexpr const char* CurrentStep = "aktuelle Schrëtt";
inline constexpr const char* CurrentPlayer = "ass drun";

// The colour picker's entries, in the order of TColorBox::Colors: the names
// the list shows, and the words a screen reader says for them;
// access/accessible.cpp checks them against the colours.
inline constexpr auto PickerColorNames = std::to_array<const char*>({
    "Black", "Maroon", "Green",       "Olive",    "Navy",   "Purple",      "Teal",
    "Gray",  "Silver", "Red",         "Lime",     "Yellow", "Blue",        "Fuchsia",
    "Aqua",  "White",  "Money Green", "Sky Blue", "Cream",  "Medium Gray",
});
inline constexpr auto PickerColorWords = std::to_array<const char*>({
    "Schwaarz",  "Donkelrout", "Gréng",     "Olivegréng", "Marinnblo", "Purpurrout", "Gréngblo",
    "Gro",       "Sëlwer",     "Rout",      "Knallgréng", "Giel",      "Blo",        "Pink",
    "Turquoise", "Wäiss",      "Hellgréng", "Himmelblo",  "Crème",     "Hellgro",
});
} // namespace WindowText
