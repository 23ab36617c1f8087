#include "accessible.h"

#include "widgets/colorbox.h"

QString FieldTitle(int field) {
  if (field == StartField)
    return QStringLiteral("START");
  if (field == GoalField)
    return QStringLiteral("ZIEL");
  return QStringLiteral("Feld %1").arg(field);
}

QString FieldName(int field, const QString& caption) {
  if (field == StartField || field == GoalField)
    return caption;
  return FieldTitle(field) + QStringLiteral(": ") + caption;
}

QString PawnName(const QString& player) {
  return QStringLiteral("Spillfigur: ") + player;
}

QString SwatchName(const QString& player) {
  return QStringLiteral("Faarf: ") + player;
}

QString DiceName(int face) {
  return QStringLiteral("Wierfel: %1").arg(face);
}

QString MarkName(const QString& player, int value) {
  return QString::fromUtf8("Strëch op %1: %2").arg(QString::number(value), player);
}

QString StruckDescription(const QString& players) {
  return players.isEmpty() ? QString() : QString::fromUtf8("Duurchgesträich vun: ") + players;
}

QString ColorDescription(TColor color) {
  const int entry = TColorBox::IndexOf(color);
  return entry < 0 ? QString() : QString::fromUtf8(TColorBox::Colors[entry].Name);
}
