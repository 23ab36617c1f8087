#include "colorbox.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <cmath>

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
  // The list lays its entries out anew.
  void SetHeight(int height) {
    FHeight = height;
    emit sizeHintChanged({});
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

  // The samples are drawn anew at this size when they are next shown.
  void SetSample(QSize sample) {
    FSample = sample;
    FSamples = {};
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
  }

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

// In an entry 20 px high the sample is 24 px wide and 6 px lower than the
// entry; it grows and shrinks with the entry.
QSize SampleSize(int itemHeight) {
  return {int(std::lround(itemHeight * 1.2)), itemHeight - int(std::lround(itemHeight * 0.3))};
}

} // namespace

TColorBox::TColorBox(int itemHeight, const QStringList& names, const QStringList& spoken, QWidget* parent)
    : QComboBox(parent) {
  setEditable(false);
  const QSize sample = SampleSize(itemHeight);
  auto* model = new TColorModel(sample, names, spoken, this);
  setModel(model); // first: the list made for the icon size shows the model at once
  FModel = model;
  setIconSize(sample);
  auto* delegate = new TFixedHeightDelegate(itemHeight, this);
  setItemDelegate(delegate);
  FDelegate = delegate;
}

void TColorBox::SetItemHeight(int itemHeight) {
  const QSize sample = SampleSize(itemHeight);
  if (sample == iconSize())
    return;
  static_cast<TColorModel*>(FModel)->SetSample(sample);
  static_cast<TFixedHeightDelegate*>(FDelegate)->SetHeight(itemHeight);
  setIconSize(sample);
}

int TColorBox::IndexOf(TColor color) {
  for (int i = 0; i < static_cast<int>(Colors.size()); ++i)
    if (Colors[i] == color)
      return i;
  return -1;
}
