#include "accessible.h"

#include "widgets/colorbox.h"
#include "windowtexts.h"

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
  return QString::fromUtf8(WindowText::FieldWithTask).arg(FieldTitle(field), caption);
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

QString ColorDescription(TColor color) {
  const int entry = TColorBox::IndexOf(color);
  return entry < 0 ? QString() : QString::fromUtf8(TColorBox::Colors[entry].Name);
}
