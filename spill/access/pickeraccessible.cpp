/*
 * Presents the colour picker as a combo box that has one child, its list, while the list is open
 * and none otherwise. Open() reads this from the view at each call, so the child methods agree
 * with one another without stored state. The list's own interface comes from PickerListFactory,
 * installed here together with the picker's.
 */
#include "pickeraccessible.h"

#include "pickerlistaccessible.h"
#include "widgets/colorbox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TPickerAccessible : public QAccessibleWidget {
public:
  explicit TPickerAccessible(TColorBox* picker) : QAccessibleWidget(picker, QAccessible::ComboBox) {}

  // The chosen colour's spoken name, also where Qt would give the shown one.
  QString text(QAccessible::Text part) const override {
    if (part != QAccessible::Name && part != QAccessible::Value)
      return QAccessibleWidget::text(part);
    // The spoken name is data of the current entry; without one Qt's text stands.
    const QString spoken = Picker()->currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? QAccessibleWidget::text(part) : spoken;
  }

  int childCount() const override { return Open() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Open() ? QAccessible::queryAccessibleInterface(Picker()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Compares the widget behind the interface, not the interface pointer.
    return child && Open() && child->object() == Picker()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Null while the list is closed, so a closed list is never hit.
    QAccessibleInterface* list = child(0);
    return list && list->rect().contains(x, y) ? list : nullptr;
  }

  QStringList actionNames() const override {
    // Both names do the same in doAction: they toggle the list.
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  // Opens the list, or closes it when it is open.
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (Open())
      Picker()->hidePopup();
    else
      Picker()->showPopup();
  }

private:
  TColorBox* Picker() const { return static_cast<TColorBox*>(widget()); }
  bool Open() const { return Picker()->view()->isVisible(); }
};

QAccessibleInterface* PickerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TColorBox"))
    if (auto* picker = qobject_cast<TColorBox*>(object))
      return new TPickerAccessible(picker);
  return nullptr;
}

} // namespace

void InstallAccessiblePicker() {
  QAccessible::installFactory(PickerFactory);
  // Qt asks the factory installed last first, so the list gets its interface here before Qt's own
  // factory for item views is asked.
  QAccessible::installFactory(PickerListFactory);
}
