/*
 * Builds the accessible tree of the picker's list: the picker is the parent of the list, and the
 * list of its entries. The list makes an entry when its row is first asked for, registers it with
 * Qt and keeps the id in FIds, so that later calls return the same object. Entries hold only the
 * view and a row and read everything else from the model, so they follow changes in its data.
 */
#include "pickerlistaccessible.h"

#include "widgets/colorbox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

// One colour of the list, by its row.
class TEntryAccessible : public QAccessibleInterface {
public:
  TEntryAccessible(QAbstractItemView* list, int row) : FList(list), FRow(row) {}

  // An entry can outlast its view or its row; the methods that read the model check this first,
  // since Index() needs a living view.
  bool isValid() const override { return FList && FRow < FList->model()->rowCount(); }
  // An entry has no QObject, so Qt cannot find it by object; the list registers it by id instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(FList.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QString text(QAccessible::Text part) const override {
    if (part != QAccessible::Name || !isValid())
      return {};
    const QString spoken = Index().data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? Index().data(Qt::DisplayRole).toString() : spoken;
  }
  QRect rect() const override {
    if (!isValid())
      return {};
    const QRect r = FList->visualRect(Index());
    // The rectangle is in the viewport's coordinates, so it must be mapped from the viewport, not
    // from the list, whose frame would shift it.
    return {FList->viewport()->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  // Shown only in the open list, where its visible part holds it.
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid())
      return state;
    state.invisible =
        !FList->isVisible() || !FList->viewport()->rect().intersects(FList->visualRect(Index()));
    state.selectable = true;
    state.focusable = true;
    state.selected = FList->selectionModel()->isSelected(Index());
    // Follows the current row of the open list, whether or not the list has the keyboard focus.
    state.focused = !state.invisible && FList->currentIndex() == Index();
    return state;
  }

private:
  QModelIndex Index() const { return FList->model()->index(FRow, 0); }

  QPointer<QAbstractItemView> FList;
  int FRow;
};

// The list: its entries in their order; its parent is the picker, as the
// list stands for the picker's choices.
class TListAccessible : public QAccessibleWidget {
public:
  TListAccessible(QAbstractItemView* list, TColorBox* picker)
      : QAccessibleWidget(list, QAccessible::List), FPicker(picker) {}
  ~TListAccessible() override {
    // Qt's registry holds the entries; deleting by id removes them from it and frees them.
    for (QAccessible::Id id : FIds)
      QAccessible::deleteAccessibleInterface(id);
  }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(FPicker.data());
  }
  int childCount() const override { return List()->model()->rowCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    // Asking for row 4 first makes five places, with 0, meaning not yet made, in the first four.
    if (FIds.size() <= static_cast<std::size_t>(index))
      FIds.resize(static_cast<std::size_t>(index) + 1, 0);
    // Taken only after the resize, which may move the ids in memory.
    QAccessible::Id& id = FIds[static_cast<std::size_t>(index)];
    if (!id)
      id = QAccessible::registerAccessibleInterface(new TEntryAccessible(List(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Finds only entries that child() has already made.
    for (std::size_t i = 0; i < FIds.size(); ++i)
      if (FIds[i] && QAccessible::accessibleInterface(FIds[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex at = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return List()->hasFocus() && List()->currentIndex().isValid() ? child(List()->currentIndex().row())
                                                                  : nullptr;
  }

private:
  QAbstractItemView* List() const { return static_cast<QAbstractItemView*>(widget()); }

  QPointer<TColorBox> FPicker;
  // Mutable because child(), which is const, fills it on demand.
  mutable std::vector<QAccessible::Id> FIds;
};

} // namespace

QAccessibleInterface* PickerListFactory(const QString&, QObject* object) {
  auto* list = qobject_cast<QAbstractItemView*>(object);
  if (!list)
    return nullptr;
  // The view sits inside the combo box's popup, so the picker is some way up. The nearest picker
  // decides, and another item view inside it gets null.
  for (QObject* up = list->parent(); up; up = up->parent())
    if (auto* picker = qobject_cast<TColorBox*>(up))
      return picker->view() == list ? new TListAccessible(list, picker) : nullptr;
  return nullptr;
}
