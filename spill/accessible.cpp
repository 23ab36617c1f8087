/*
 * Composes the Luxembourgish phrases spoken for fields, pawns, swatches, dice, strikes and
 * colours. The functions keep no state and build on one another: FieldTitle names a place and
 * SpokenSum makes a task speakable for the longer phrases. Colour words are found by the entry's
 * place in TColorBox::Colors, so both tables must keep the same order.
 */
#include "accessible.h"

#include "widgets/colorbox.h"
#include "windowtexts.h"

#include <array>

namespace {

// By the picker's entries: the names spoken in the Luxembourgish window,
// while the list shows the colours' usual names.
constexpr std::array<const char*, TColorBox::Colors.size()> ColorWords = {
    "Schwaarz", "Donkelrout", "Gréng",     "Olivgréng", "Marineblo", "Purpur",    "Petrol",
    "Gro",      "Sëlwer",     "Rout",      "Hellgréng", "Giel",      "Blo",       "Fuchsia",
    "Türkis",   "Wäiss",      "Mëntgréng", "Himmelblo", "Crème",     "Mëttelgro",
};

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
  // Both texts go in with one call, so a percent sign in the caption is not taken for a
  // placeholder.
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
  // The value becomes a string so that one call fills both places and a name holding "%1" stays as
  // typed.
  return QString::fromUtf8(WindowText::Mark).arg(QString::number(value), player);
}

QString StruckDescription(const QString& players) {
  return players.isEmpty() ? QString() : QString::fromUtf8(WindowText::StruckBy).arg(players);
}

QString CellDescription(bool free, const QString& players) {
  const QString state = free ? QString::fromUtf8("fräi") : QString::fromUtf8("net méi fräi");
  // Without players the state stands alone, with no full stop left hanging.
  return players.isEmpty() ? state : state + QStringLiteral(". ") + StruckDescription(players);
}

QString ColorDescription(TColor color) {
  const int entry = TColorBox::IndexOf(color);
  // Entry 9 gives "Rout"; a colour outside the palette has a negative entry and no word.
  return entry < 0 ? QString() : QString::fromUtf8(ColorWords[entry]);
}

QString PickerOpenedSpoken(TColor color) {
  return QStringLiteral("Aktuell Faarf: %1.").arg(ColorDescription(color));
}

QStringList SpokenColorNames() {
  QStringList names;
  for (const char* name : ColorWords)
    names.append(QString::fromUtf8(name));
  return names;
}

QString SpokenSum(const QString& shown) {
  QString spoken = shown;
  if (spoken.endsWith(QStringLiteral(" = ?")))
    spoken.chop(4);
  return spoken.replace(QStringLiteral(" + "), QStringLiteral(" plus "));
}

QString LandedText(int field, const QString& task) {
  return FieldTitle(field) + QStringLiteral(": ") + SpokenSum(task);
}

QString MoveSpoken(const QString& move, int dice) {
  // The roll is added only if the text does not already begin with it.
  if (move.isEmpty() || move.startsWith(QString::number(dice)))
    return move;
  return move + QStringLiteral(" Gewierfelt: %1.").arg(dice);
}

QString StrikeSpoken(int value, int free) {
  const QString left =
      free ? QString::fromUtf8("nach %1 fräi").arg(free) : QString::fromUtf8("keng méi fräi");
  return QStringLiteral("%1 durechgestrach, %2.").arg(value).arg(left);
}

QString MovedBackSpoken(int field) {
  return QStringLiteral("Elo op %1.").arg(FieldTitle(field));
}
