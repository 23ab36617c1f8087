/*
 * Fills a combo box from the fixed colour table through a read-only model. The row number ties
 * everything together: it picks the colour, the shown name, the spoken name and the cached sample.
 * The constructor gives model, icon size and delegate the same item height, so samples fit their
 * rows.
 */
#include "colorbox.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

// Red is the lowest byte: 0xF0CAA6 gives red 0xA6, green 0xCA and blue 0xF0.
QColor QColorOf(TColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

namespace {

// Every entry of the list has the same fixed height.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
  TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), FHeight};
  }

private:
  int FHeight;
};

QPixmap Sample(TColor color, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(QColorOf(color));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size;
  // without the -1 they would fall outside the pixmap.
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return pixmap;
}

// The fixed entries: each colour's name, and its sample, drawn when the list
// first shows it; the picker is hidden until a player chooses a colour.
class TColorModel : public QAbstractListModel {
public:
  TColorModel(QSize sample, const QStringList& names, const QStringList& spoken, QObject* parent)
      : QAbstractListModel(parent), FSample(sample), FNames(names), FSpoken(spoken) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // Entries have no children, so only the invalid root parent has rows.
    return parent.isValid() ? 0 : static_cast<int>(TColorBox::Colors.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount())
      return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    // With fewer names than colours, the rows left over give an empty value instead of reading
    // past the list's end.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
      return row < static_cast<std::size_t>(FNames.size()) ? FNames[row] : QVariant();
    if (role == Qt::AccessibleTextRole)
      return row < static_cast<std::size_t>(FSpoken.size()) ? FSpoken[row] : QVariant();
    if (role != Qt::DecorationRole)
      return {};
    // Each sample is painted once and kept; FSamples is mutable because data() is const.
    if (FSamples[row].isNull())
      FSamples[row] = QIcon(Sample(TColorBox::Colors[row], FSample));
    return FSamples[row];
  }

private:
  QSize FSample;
  QStringList FNames;
  QStringList FSpoken;
  mutable std::array<QIcon, TColorBox::Colors.size()> FSamples;
};

} // namespace

TColorBox::TColorBox(int itemHeight, const QStringList& names, const QStringList& spoken, QWidget* parent)
    : QComboBox(parent) {
  setEditable(false);
  // Six pixels less than the row: an item height of 25 gives a 24 x 19 sample.
  const QSize sample(24, itemHeight - 6);
  setModel(new TColorModel(sample, names, spoken,
                           this)); // first: the list made for the icon size shows the model at once
  setIconSize(sample);
  setItemDelegate(new TFixedHeightDelegate(itemHeight, this));
}

int TColorBox::IndexOf(TColor color) {
  for (int i = 0; i < static_cast<int>(Colors.size()); ++i)
    if (Colors[i] == color)
      return i;
  return -1;
}
