/*
 * Builds the phrases a screen reader speaks by filling the placeholders of fixed text templates.
 * Small builders feed larger ones: FieldTitle and SpokenSum supply the tile and landing texts, and
 * ToGoalText supplies the pawn places and the blocked move. The functions change no shared state;
 * what they return follows from their arguments and the constant tables. Checks at compile time
 * tie the word tables to the picker's colours and the result grid, because the lookups use the
 * position in one table as the index into another.
 */
#include "accessible.h"

#include "tables/windowtexts.h"
#include "widgets/colorbox.h"

#include <algorithm>
#include <array>

// The names are checked here, where they meet the picker's colours.
static_assert(WindowText::PickerColorNames.size() == TColorBox::Colors.size() &&
                  WindowText::PickerColorWords.size() == TColorBox::Colors.size(),
              "PickerColorNames and PickerColorWords (spill/tables/windowtexts.h) need a name for each "
              "colour of the picker");

namespace {

// The most cells that hold one value.
constexpr std::size_t MostCellsOfOneValue() {
  // Counts every cell's value over the whole grid and keeps the highest count. In the present grid
  // that is 4, for the value 15, which fills two cells in each of the last two rows.
  std::size_t most = 0;
  for (int value : SumCellValues)
    most = std::max(most, std::size_t(std::count(SumCellValues.begin(), SumCellValues.end(), value)));
  return most;
}

// CellCounts begins at two cells, so its 3 words reach up to 4 cells, hence the + 1. CellPlaces
// begins at the first cell and needs one word for each of the 4.
static_assert(
    TypedText::CellPlaces.size() >= MostCellsOfOneValue() &&
        TypedText::CellCounts.size() + 1 >= MostCellsOfOneValue(),
    "CellPlaces and CellCounts (spill/access/accessible.h) need a word for each cell of the value the "
    "result grid holds most often");

template <std::size_t N> QStringList ListOf(const std::array<const char*, N>& texts) {
  QStringList list;
  for (const char* text : texts)
    list.append(QString::fromUtf8(text));
  return list;
}

} // namespace

QString FieldTitle(int field) {
  if (field == StartField)
    return QString::fromUtf8(RuleText::StartField);
  if (field == GoalField)
    return QString::fromUtf8(RuleText::GoalField);
  return QString::fromUtf8(WindowText::Field).arg(field);
}

QString FieldName(int field, const QString& caption) {
  if (field == StartField || field == GoalField)
    return caption;
  return QString::fromUtf8(WindowText::FieldWithTask).arg(FieldTitle(field), SpokenSum(caption));
}

QString PawnName(const QString& player) {
  return QString::fromUtf8(WindowText::Pawn).arg(player);
}

QString SwatchName(const QString& player) {
  return QString::fromUtf8(WindowText::Swatch).arg(player);
}

QString DiceName(int face) {
  return QString::fromUtf8(WindowText::Dice).arg(face);
}

QString MarkName(const QString& player, int value) {
  return QString::fromUtf8(WindowText::Mark).arg(QString::number(value), player);
}

QString StruckDescription(const QString& players) {
  return players.isEmpty() ? QString() : QString::fromUtf8(WindowText::StruckBy).arg(players);
}

QString CellDescription(bool free, const QString& players) {
  const QString state = QString::fromUtf8(free ? WindowText::CellFree : WindowText::CellNotFree);
  // Both parts go in through one arg call, so a percent sign followed by a digit in a player's
  // name is not taken for a placeholder.
  return players.isEmpty()
             ? state
             : QString::fromUtf8(WindowText::CellStruckBy).arg(state, StruckDescription(players));
}

QString ColorDescription(TColor color) {
  // A negative index means the colour is not in the picker, and the table must not be read with
  // it. Any other index fits PickerColorWords, whose size is checked above.
  const int entry = TColorBox::IndexOf(color);
  return entry < 0 ? QString() : QString::fromUtf8(WindowText::PickerColorWords[entry]);
}

QString PickerOpenedSpoken(TColor color) {
  return QString::fromUtf8(WindowText::PickerOpened).arg(ColorDescription(color));
}

QStringList ShownColorNames() {
  return ListOf(WindowText::PickerColorNames);
}

QStringList SpokenColorNames() {
  return ListOf(WindowText::PickerColorWords);
}

QString SpokenSum(const QString& shown) {
  QString spoken = shown;
  const QString question = QString::fromUtf8(RuleText::TaskQuestion);
  // The question is cut off before the sign is replaced: "19 + 8 = ?" becomes "19 + 8" and then
  // "19 plus 8". A caption without the question skips the cut.
  if (spoken.endsWith(question))
    spoken.chop(question.size());
  return spoken.replace(QStringLiteral(" + "), QString::fromUtf8(WindowText::Plus));
}

QString LandedText(int field, const QString& task) {
  return QString::fromUtf8(WindowText::FieldWithTask).arg(FieldTitle(field), SpokenSum(task));
}

QString MoveSpoken(const QString& move, int dice) {
  // For a roll of 4, "4 Felder" already names the die and stays as it is, while "Kann net
  // réckelen!" gets the roll added. An empty move stays empty instead of turning into a text about
  // the roll alone.
  if (move.isEmpty() || move.startsWith(QString::number(dice)))
    return move;
  return QString::fromUtf8(WindowText::Rolled).arg(move).arg(dice);
}

QString StrikeSpoken(int value, int free) {
  const QString left =
      free ? QString::fromUtf8(WindowText::StillFree).arg(free) : QString::fromUtf8(WindowText::NoneFree);
  return QString::fromUtf8(WindowText::Struck).arg(value).arg(left);
}

QString MovedBackSpoken(int field) {
  return QString::fromUtf8(WindowText::MovedBack).arg(FieldTitle(field));
}

QString CellName(int cell) {
  // A cell outside 0 to 41 makes at() throw instead of reading past the table.
  const int value = SumCellValues.at(cell);
  const auto count = std::size_t(std::count(SumCellValues.begin(), SumCellValues.end(), value));
  if (count < 2)
    return QString::number(value);
  // The cells of the same value before this one give its place, counted from 0. Cell 29 holds 15
  // with one 15 before it, so place is 1 and count is 4: CellPlaces[1] and CellCounts[2] give "15,
  // dat zweet vu véier".
  const auto place = std::size_t(std::count(SumCellValues.begin(), SumCellValues.begin() + cell, value));
  return QString::fromUtf8(TypedText::CellOfMany)
      .arg(QString::number(value), QString::fromUtf8(TypedText::CellPlaces.at(place)),
           QString::fromUtf8(TypedText::CellCounts.at(count - 2)));
}

QString NoCellSpoken(const QString& number) {
  return QString::fromUtf8(TypedText::NoCell).arg(number);
}

QString CellAgainSpoken(const QString& name, const QString& state) {
  return QString::fromUtf8(TypedText::CellAgain).arg(name, state);
}

QString ToGoalText(int field) {
  const int left = GoalField - field;
  // From field 28 one field is left and the singular is used; from field 12 it is "17 Felder".
  const QString fields =
      QString::number(left) + QString::fromUtf8(left == 1 ? RuleText::OneField : RuleText::Fields);
  return QString::fromUtf8(WindowText::ToGoal).arg(fields, FieldTitle(GoalField));
}

QString PawnPlaceSpoken(const QString& player, int field) {
  // The goal has its own sentence, as there is no distance left to tell.
  if (field >= GoalField)
    return QString::fromUtf8(WindowText::PawnAtGoal).arg(player, FieldTitle(GoalField));
  return QString::fromUtf8(WindowText::PawnOnWay).arg(player, FieldTitle(field), ToGoalText(field));
}

QString BlockedSpoken(const QString& move, int dice, int field) {
  QString left = ToGoalText(field);
  // ToGoalText starts in lower case because it also stands in the middle of a sentence; here it
  // opens one, so "nach 5 Felder" becomes "Nach 5 Felder".
  left[0] = left[0].toUpper();
  return MoveSpoken(move, dice) + QLatin1Char(' ') + left + QLatin1Char('.');
}

QString WonSpoken(int dice, const QString& winner) {
  // The winner's name is appended after the placeholders are filled, so nothing in it can be
  // replaced by arg.
  return QString::fromUtf8(WindowText::RolledToGoal).arg(dice).arg(FieldTitle(GoalField)) + QLatin1Char(' ') +
         QString::fromUtf8(RuleText::Winner) + winner + QLatin1Char('.');
}

QString NotStartedSpoken() {
  return QString::fromUtf8(WindowText::NotStarted);
}

QString GameOverSpoken(const QString& winner) {
  return QString::fromUtf8(WindowText::GameOver) + QLatin1Char(' ') + QString::fromUtf8(RuleText::Winner) +
         winner + QLatin1Char('.');
}

QString WayOnSpoken() {
  return QString::fromUtf8(WindowText::GameOver) + QLatin1Char(' ') + QString::fromUtf8(WindowText::WayOn);
}

QString NewBoardSpoken() {
  return QString::fromUtf8(WindowText::NewBoard).arg(FieldTitle(StartField));
}

QString HelpSpoken(THelpOpening opening) {
  switch (opening) {
  case hoOpens:
    return QString::fromUtf8(WindowText::HelpOpens);
  case hoMissing:
    return QString::fromUtf8(WindowText::HelpMissing);
  // Leaves the switch for the return below it, which also answers for a value outside the
  // enumeration, so every path returns a text.
  case hoRefused:
    break;
  }
  return QString::fromUtf8(WindowText::HelpRefused);
}
