/*
 * Gives assistive technology a tree for menus and menu bars in which each QAction is a child of
 * its own. A factory wraps the widget in TEntriesAccessible, which creates a TEntryAccessible the
 * first time an entry is asked for and keeps its id for later requests. An entry with a submenu
 * has that menu as its only child, and the menu finds its way back to the entry through its
 * menuAction. Presses are queued to the event loop, and changes of a check mark go out as state
 * change events.
 */
#include "menuaccessible.h"

#include "scene/assistive.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include <map>
#include <vector>

namespace {

// The rectangle is in the owner's own coordinates, so callers convert to or from screen positions.
// A widget that is neither a menu nor a menu bar yields an empty one.
QRect EntryRect(QWidget* owner, QAction* action) {
  if (auto* menu = qobject_cast<QMenu*>(owner))
    return menu->actionGeometry(action);
  if (auto* bar = qobject_cast<QMenuBar*>(owner))
    return bar->actionGeometry(action);
  return {};
}

QAction* ActiveEntry(QWidget* owner) {
  if (auto* menu = qobject_cast<QMenu*>(owner))
    return menu->activeAction();
  if (auto* bar = qobject_cast<QMenuBar*>(owner))
    return bar->activeAction();
  return nullptr;
}

// One entry of a menu or of the menu bar.
class TEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  TEntryAccessible(QWidget* owner, QAction* action) : FOwner(owner), FAction(action) {}

  bool isValid() const override { return FOwner && FAction; }
  QObject* object() const override { return FAction; }
  QWindow* window() const override { return FOwner ? FOwner->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(FOwner.data());
  }
  QAccessibleInterface* child(int index) const override {
    // The submenu's interface comes from Qt's own lookup, so it is the same one Qt hands out for
    // that menu elsewhere.
    return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(FAction->menu()) : nullptr;
  }
  int childCount() const override { return FAction && FAction->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && childCount() && child->object() == FAction->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QString text(QAccessible::Text part) const override {
    // The ampersand marks the shortcut letter and is no part of the spoken name: "&Spill" is read
    // as "Spill". The text is a copy, so the action keeps its mark.
    return part == QAccessible::Name && FAction ? FAction->text().remove(QLatin1Char('&')) : QString();
  }
  QRect rect() const override {
    if (!isValid())
      return {};
    const QRect r = EntryRect(FOwner, FAction);
    // Accessible rectangles are in screen coordinates, hence the mapping of the corner; the size
    // stays the same.
    return {FOwner->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override {
    if (!FAction)
      return QAccessible::NoRole;
    if (FAction->isSeparator())
      return QAccessible::Separator;
    return FAction->menu() ? QAccessible::PopupMenu : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid())
      return state;
    state.invisible = !FOwner->isVisible() || !FAction->isVisible();
    state.disabled = FAction->isSeparator() || !FAction->isEnabled();
    state.checkable = FAction->isCheckable();
    state.checked = FAction->isChecked();
    state.hasPopup = FAction->menu() != nullptr;
    state.focusable = true;
    // The entry that the menu or bar has highlighted counts as focused, since an action is no
    // widget and cannot hold the keyboard focus itself.
    state.focused = ActiveEntry(FOwner) == FAction;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt reaches actionNames and doAction only through this cast; without it the entry could be
    // read but not pressed.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    if (!FAction || FAction->isSeparator())
      return {};
    return {FAction->menu() ? showMenuAction() : pressAction()};
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    // Separators offer no action names, so a request to press one ends here, as does an unknown
    // name.
    if (!isValid() || !actionNames().contains(name))
      return;
    // Queued so that the request returns before the command runs; a command that opens a modal
    // dialog would otherwise hold up the caller. With the action as context, Qt drops the call if
    // the action is deleted first.
    QMetaObject::invokeMethod(
        FAction.data(), [owner = FOwner, action = FAction] { Act(owner, action); }, Qt::QueuedConnection);
  }

private:
  // What a press of the entry does: its command, or opening or closing its menu.
  static void Act(QWidget* owner, QAction* action) {
    // The call runs later, and the captured QPointers turn null if the menu or the action has been
    // deleted meanwhile.
    if (!owner || !action)
      return;
    // An entry without a submenu runs its command. With one, an open submenu is closed, and a
    // closed one is opened by making its entry the active one of its owner.
    if (!action->menu())
      action->trigger();
    else if (action->menu()->isVisible())
      action->menu()->hide();
    else if (auto* menu = qobject_cast<QMenu*>(owner))
      menu->setActiveAction(action);
    else if (auto* bar = qobject_cast<QMenuBar*>(owner))
      bar->setActiveAction(action);
  }

  // Both pointers become null when their object is deleted, so this interface may outlive either;
  // methods have to test them before use.
  QPointer<QWidget> FOwner;
  QPointer<QAction> FAction;
};

// A menu or the menu bar: one child per entry, in the order shown.
class TEntriesAccessible : public QAccessibleWidget {
public:
  TEntriesAccessible(QWidget* owner, QAccessible::Role role) : QAccessibleWidget(owner, role) {
    // Watches the checkable entries present when this interface is made. The handlers capture the
    // owner and the action, not this interface, and look the entry up anew on each toggle.
    for (QAction* action : owner->actions())
      if (action->isCheckable())
        FWatches.push_back(QObject::connect(action, &QAction::toggled, owner,
                                            [owner, action] { TellChecked(owner, action); }));
  }
  ~TEntriesAccessible() override {
    // The connections are bound to the owner, which can outlive this interface. Left in place,
    // they would report each toggle twice once a new interface had connected its own.
    for (const QMetaObject::Connection& watch : FWatches)
      QObject::disconnect(watch);
    // The entries are registered with Qt under their ids, and deleting them by id also takes them
    // out of its registry.
    for (const auto& [action, id] : FIds)
      QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(widget()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = widget()->actions();
    if (index < 0 || index >= actions.size())
      return nullptr;
    // A first request inserts the id 0, which stands for not yet registered; later requests find
    // the stored id and get the same interface. FIds is mutable because child() is const.
    QAccessible::Id& id = FIds[actions[index]];
    if (!id)
      id = QAccessible::registerAccessibleInterface(new TEntryAccessible(widget(), actions[index]));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Matches by the action behind the interface, not by the interface's address. An object that
    // is no QAction casts to null, which is not in the list and gives -1.
    return child ? static_cast<int>(widget()->actions().indexOf(qobject_cast<QAction*>(child->object())))
                 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The point arrives in screen coordinates, while EntryRect works in those of the widget.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const QList<QAction*> actions = widget()->actions();
    for (int i = 0; i < actions.size(); ++i)
      if (EntryRect(widget(), actions[i]).contains(at))
        return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text part) const override {
    if (auto* menu = qobject_cast<QMenu*>(widget()); menu && part == QAccessible::Name)
      return menu->title().remove(QLatin1Char('&'));
    return QAccessibleWidget::text(part);
  }
  // A menu belongs to the entry that opens it.
  QAccessibleInterface* parent() const override {
    // A menu's menuAction sits in each widget that offers the menu. The first of these with an
    // accessible entry for it becomes the parent; if none has one, the ordinary widget parent is
    // used.
    if (auto* menu = qobject_cast<QMenu*>(widget()))
      for (QObject* object : menu->menuAction()->associatedObjects())
        if (auto* owner = qobject_cast<QWidget*>(object))
          if (QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(owner))
            if (const int index = entries->indexOfChild(Entry(owner, menu->menuAction())); index >= 0)
              return entries->child(index);
    return QAccessibleWidget::parent();
  }

private:
  static QAccessibleInterface* Entry(QWidget* owner, QAction* action) {
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(owner);
    const int index = static_cast<int>(owner->actions().indexOf(action));
    // Null when the owner has no interface or does not hold the action, so callers must check the
    // result.
    return entries && index >= 0 ? entries->child(index) : nullptr;
  }
  // The entry's check mark came or went.
  static void TellChecked(QWidget* owner, QAction* action) {
    // Leaves before the lookup, so no entry interfaces are built for a toggle that nobody listens
    // to.
    if (!AssistiveTechnologyActive())
      return;
    QAccessibleInterface* entry = Entry(owner, action);
    if (!entry)
      return;
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is set when the check mark goes as well;
    // the new value is read from the entry's state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(entry, changed);
    TellAssistiveTechnology(&event);
  }
  mutable std::map<QAction*, QAccessible::Id> FIds;
  std::vector<QMetaObject::Connection> FWatches;
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// subclass of QMenu can be served here too. Null leaves the object to the other factories.
QAccessibleInterface* MenuFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QMenu") && qobject_cast<QMenu*>(object))
    return new TEntriesAccessible(static_cast<QWidget*>(object), QAccessible::PopupMenu);
  if (className == QLatin1String("QMenuBar") && qobject_cast<QMenuBar*>(object))
    return new TEntriesAccessible(static_cast<QWidget*>(object), QAccessible::MenuBar);
  return nullptr;
}

} // namespace

// Has to run before anything asks for a menu's interface: Qt keeps the first interface it makes
// for an object, and a factory installed later does not replace it.
void InstallAccessibleMenus() {
  FollowAssistiveTechnology();
  QAccessible::installFactory(MenuFactory);
}
