// What a screen reader says for the items of the window that show no text
// of their own: the tiles, pawns, swatches, the die and the strike bars.
#pragma once

#include "scene/sceneaccessible.h"
#include "types.h"

#include <QString>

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
// A strike bar on a cell of that value: "Strëch op 21: Anna"
QString MarkName(const QString& player, int value);
// A result cell struck by the named players: "Duurchgesträich vun: Anna, Ben"; empty for none.
QString StruckDescription(const QString& players);
// Name of a colour of the picker ("Fuchsia"), or empty for any other colour.
QString ColorDescription(TColor color);
