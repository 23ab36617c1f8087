// The colour picker: a fixed list of 20 named colours, each shown as a filled
// sample and its name; it cannot be typed into.
#pragma once

#include "types.h"

#include <QColor>
#include <QComboBox>
#include <QStringList>

#include <array>

// A model colour ($00BBGGRR) as a Qt colour.
QColor QColorOf(TColor color);

struct TNamedColor {
  const char* Name;
  TColor Color;
};

class TColorBox : public QComboBox {
  Q_OBJECT
public:
  static constexpr std::array<TNamedColor, 20> Colors = {{
      {"Black", 0x000000},       {"Maroon", 0x000080},   {"Green", 0x008000}, {"Olive", 0x008080},
      {"Navy", 0x800000},        {"Purple", 0x800080},   {"Teal", 0x808000},  {"Gray", 0x808080},
      {"Silver", 0xC0C0C0},      {"Red", 0x0000FF},      {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
      {"Blue", 0xFF0000},        {"Fuchsia", 0xFF00FF},  {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
      {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xF0CAA6}, {"Cream", 0xF0FBFF}, {"Medium Gray", 0xA4A0A0},
  }};

  explicit TColorBox(int itemHeight, QWidget* parent = nullptr);

  // What a screen reader says for each entry, in the order of Colors; the
  // list keeps showing the names of Colors.
  void SetSpokenNames(const QStringList& names);

  // Entry of the colour, or -1 when no entry has it.
  static int IndexOf(TColor color);
  // Colour of entry 0..19.
  static TColor ColorAt(int index) { return Colors.at(index).Color; }
};
