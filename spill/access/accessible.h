// What a screen reader says for the items of the window that show no text
// of their own (the tiles, pawns, swatches, the die and the strike bars), and
// the words it hears where the screen shows signs or only a place.
#pragma once

#include "scene/sceneaccessible.h"
#include "types.h"

#include <QString>
#include <QStringList>

#include <array>

// Place of a field in words: "START", "ZIEL" or "Feld 5" (field 0..29).
QString FieldTitle(int field);
// A tile: "START", "ZIEL", or the number with its task, "Feld 5: 12 + 9".
QString FieldName(int field, const QString& caption);
// "Spillfigur: Anna"
QString PawnName(const QString& player);
// "Faarf: Anna"
QString SwatchName(const QString& player);
// "Wierfel: 6"
QString DiceName(int face);
// A strike bar on a cell of that value: "Stréch op 21: Anna"
QString MarkName(const QString& player, int value);
// A result cell struck by the named players: "Duerchgestrach vun: Anna, Ben"; empty for none.
QString StruckDescription(const QString& players);
// A result cell as the current player meets it: "fräi" or "net méi fräi",
// followed by who struck it ("fräi. Duerchgestrach vun: Ben").
QString CellDescription(bool free, const QString& players);
// Name of a colour of the picker in words ("Rout"), or empty for any other colour.
QString ColorDescription(TColor color);
// The picker opened on a player's colour: "Aktuell Faarf: Rout."
QString PickerOpenedSpoken(TColor color);
// The names the picker shows for its colours, and those spoken, in its order.
QStringList ShownColorNames();
QStringList SpokenColorNames();

// A sum as it is read out: "19 + 8 = ?" and "19 + 8" are "19 plus 8".
QString SpokenSum(const QString& shown);
// The field a pawn landed on with its task: "Feld 8: 19 plus 8".
QString LandedText(int field, const QString& task);
// A text of the move step that does not name the die's value gets it:
// "Kann net réckelen! Gewierfelt: 5."
QString MoveSpoken(const QString& move, int dice);
// A new strike bar: "27 duerchgestrach, nach 1 fräi." (cells of that value
// the player has not struck yet).
QString StrikeSpoken(int value, int free);
// Where a wrong answer sent the pawn: "Elo op Feld 6."
QString MovedBackSpoken(int field);

// The texts of typing a sum on the result grid and of the cells that hold
// one value, in words.
namespace TypedText {
// A cell of a value the grid holds more than once: "17, dat éischt vun zwee".
inline constexpr const char* CellOfMany = "%1, %2 %3";
// The cell's place among the cells of its value, in the grid's order.
inline constexpr auto CellPlaces =
    std::to_array<const char*>({"dat éischt", "dat zweet", "dat drëtt", "dat véiert"});
// How many cells hold the value, from two on ("vu" before "véier", by the n-rule).
inline constexpr auto CellCounts = std::to_array<const char*>({"vun zwee", "vun dräi", "vu véier"});
// The typed number no cell holds: "Kee Feld mat 9."
inline constexpr const char* NoCell = "Kee Feld mat %1.";
// The typed number's cell already had the focus: its name and state again.
inline constexpr const char* CellAgain = "%1. %2.";
} // namespace TypedText

// A result cell's spoken name: its value, and where the grid holds the value
// more than once, which of its cells it is ("17, dat zweet vun zwee").
QString CellName(int cell);
// A typed number no cell holds: "Kee Feld mat 9."
QString NoCellSpoken(const QString& number);
// A cell said again, with its name and state: "17, dat éischt vun zwee. fräi."
QString CellAgainSpoken(const QString& name, const QString& state);
// Where the pawns stand, the end of a game and what the menu did, as a
// screen reader hears them.
// The fields from `field` on to ZIEL: "nach 17 Felder bis ZIEL", "nach 1 Feld bis ZIEL".
QString ToGoalText(int field);
// A pawn's place: "Mia: Feld 12, nach 17 Felder bis ZIEL.", "Mia: START, nach 29
// Felder bis ZIEL.", "Mia: ZIEL.".
QString PawnPlaceSpoken(const QString& player, int field);
// A move that could not be made, with the fields ZIEL still needs from `field`:
// "Kann net réckelen! Gewierfelt: 6. Nach 5 Felder bis ZIEL."
QString BlockedSpoken(const QString& move, int dice, int field);
// The winning roll: "Gewierfelt: 5. Elo op ZIEL. Gewënner ass: Mia."
QString WonSpoken(int dice, const QString& winner);
// Before a game runs: "D'Spill huet nach net ugefaangen."
QString NotStartedSpoken();
// After a win: "D'Spill ass eriwwer. Gewënner ass: Mia."
QString GameOverSpoken(const QString& winner);
// After the winner box: the end and the way to a new game.
QString WayOnSpoken();
// Spill › Neit Spill dealt a new board.
QString NewBoardSpoken();
// What came of Hëllef › Hëllef.
enum THelpOpening { hoOpens, hoMissing, hoRefused };
QString HelpSpoken(THelpOpening opening);
