/*
 * Fills a combo box with one entry for each known colour, a bordered sample beside its name.
 * Entries are added in the order of Colors, so a row number in the list and the result of IndexOf
 * mean the same colour.
 */
#include "colorbox.h"

#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

QColor QColorOf(TColor color) {
  // Red sits in the lowest byte: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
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
  // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
  // shrunk by one to keep them in the picture.
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return pixmap;
}

} // namespace

TColorBox::TColorBox(int itemHeight, QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // The view does not take ownership of a delegate; the parent given here deletes it.
  setItemDelegate(new TFixedHeightDelegate(itemHeight, this));
  const QSize sample(24, itemHeight - 6);
  setIconSize(sample);
  for (const TNamedColor& entry : Colors)
    addItem(QIcon(Sample(entry.Color, sample)), QString::fromUtf8(entry.Name));
}

int TColorBox::IndexOf(TColor color) {
  for (int i = 0; i < static_cast<int>(Colors.size()); ++i)
    if (Colors[i].Color == color)
      return i;
  return -1;
}
