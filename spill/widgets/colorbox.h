// The colour picker: a fixed list of 20 named colours, each shown as a filled
// sample and its name; it cannot be typed into.
#pragma once

#include "types.h"

#include <QColor>
#include <QComboBox>
#include <QStringList>

#include <array>

class QAbstractItemDelegate;
class QAbstractListModel;

// A model colour ($00BBGGRR) as a Qt colour.
QColor QColorOf(TColor color);

class TColorBox : public QComboBox {
  Q_OBJECT
public:
  // The entries' colours, in the list's order; their names come from the window.
  static constexpr auto Colors = std::to_array<TColor>({
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF,
      0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0,
  });
  static constexpr int ColorCount = static_cast<int>(Colors.size());

  // The list shows names[i] for Colors[i] and a screen reader says spoken[i];
  // both hold ColorCount names.
  TColorBox(int itemHeight, const QStringList& names, const QStringList& spoken, QWidget* parent = nullptr);
  // Every entry this high, its sample with it.
  void SetItemHeight(int itemHeight);

  // Entry of the colour, or -1 when no entry has it.
  static int IndexOf(TColor color);
  // Colour of entry 0..19.
  static TColor ColorAt(int index) { return Colors.at(index); }

private:
  QAbstractListModel* FModel;
  QAbstractItemDelegate* FDelegate;
};
