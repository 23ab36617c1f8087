/*
 * Answers accessibility queries about a scene and reports its changes. Qt asks the factory for the
 * scene's interface, which makes an interface for an item when one is first needed, registers it
 * with Qt and keeps its id. Item interfaces hold only the scene and a handle, so each answer reads
 * the scene's present state. Change notices go through the same interfaces, so a query and an
 * event speak of the same object. The factory must be installed before a scene is first queried.
 */
#include "sceneaccessible.h"

#include "assistive.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

// Counting, indexing, hit testing and pressing all share this test, so child numbers stay
// consistent with each other.
bool Perceived(const TSceneItem& item) {
  return item.Access != iaNone && item.Visible;
}

QAccessible::Role RoleOf(TItemAccess access) {
  switch (access) {
  case iaText:
    return QAccessible::StaticText;
  case iaButton:
    return QAccessible::Button;
  default:
    return QAccessible::Graphic;
  }
}

// One item of a scene; it lives as long as the scene's own interface.
class TItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  TItemAccessible(TScene* scene, TItem item) : FScene(scene), FItem(item) {}

  bool isValid() const override { return !FScene.isNull(); }
  // An item has no QObject of its own; it is known to Qt by its registered id instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FScene ? FScene->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(FScene.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text part) const override {
    if (!FScene)
      return {};
    const TSceneItem& item = FScene->Item(FItem);
    if (part == QAccessible::Name)
      return item.AccessibleName.isEmpty() ? item.Text : item.AccessibleName;
    if (part == QAccessible::Description)
      return item.AccessibleDescription;
    return {};
  }
  QRect rect() const override {
    if (!FScene)
      return {};
    const QRect r = FScene->Area(FItem);
    // Only the corner is mapped to the screen; the size is kept as it is in the scene.
    return {FScene->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override {
    return FScene ? RoleOf(FScene->Item(FItem).Access) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !FScene || !FScene->Item(FItem).Visible;
    // A reaction alone is not enough: the scene's focus policy is NoFocus while its keyboard
    // handling is off, and then no item may claim to be focusable.
    if (FScene && FScene->Item(FItem).Reaction != irNone && FScene->focusPolicy() != Qt::NoFocus) {
      state.focusable = true;
      state.focused = FScene->hasFocus() && FScene->Focused() == FItem;
    }
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the action base must come before the conversion to void*: with two base classes
    // that base can lie at another address than this object.
    if (type == QAccessible::ActionInterface && FScene && FScene->Item(FItem).Reaction != irNone)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  // The press runs after the action has answered: a message box it opens
  // must not hold up the reply to the assistive technology.
  void doAction(const QString& action) override {
    if (!FScene || action != pressAction() || !Perceived(FScene->Item(FItem)))
      return;
    QMetaObject::invokeMethod(
        FScene.data(),
        [scene = FScene, item = FItem] {
          // The item may have been hidden between the request and this call.
          if (scene && Perceived(scene->Item(item)))
            scene->React(item);
        },
        Qt::QueuedConnection);
  }

private:
  QPointer<TScene> FScene;
  TItem FItem;
};

// The scene itself: its children are the perceived items in paint order.
class TSceneAccessible : public QAccessibleWidget {
public:
  // The ids get their size here and nowhere else, so the scene must have all its items before its
  // interface is made.
  explicit TSceneAccessible(TScene* scene)
      : QAccessibleWidget(scene, QAccessible::Client), FIds(static_cast<std::size_t>(scene->Count()), 0) {}
  ~TSceneAccessible() override {
    // Registered interfaces belong to Qt's cache, so they are deleted by id; 0 marks an item never
    // asked for.
    for (QAccessible::Id id : FIds)
      if (id)
        QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    int count = 0;
    for (int i = 0; i < Scene()->Count(); ++i)
      count += Perceived(Scene()->Item(TItem(i)));
    return count;
  }
  QAccessibleInterface* child(int index) const override {
    for (int i = 0; i < Scene()->Count(); ++i) {
      const TItem item(i);
      // The index drops only on perceived items. With items 0 and 2 perceived and 1 hidden,
      // child(1) passes item 0 (1 becomes 0), skips item 1 without counting, and returns item 2.
      if (Perceived(Scene()->Item(item)) && index-- == 0)
        return ItemInterface(item);
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    int index = 0;
    for (int i = 0; i < Scene()->Count(); ++i) {
      if (!Perceived(Scene()->Item(TItem(i))))
        continue;
      // An item without an id has no interface yet and cannot be the child sought, so none is made
      // just to compare.
      if (FIds[i] && QAccessible::accessibleInterface(FIds[i]) == child)
        return index;
      ++index;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const TItem focused = Scene()->Focused();
    return Scene()->hasFocus() && focused.Valid() ? ItemInterface(focused) : nullptr;
  }
  // A point on no perceived item (a bare point) has no child.
  QAccessibleInterface* childAt(int x, int y) const override {
    const TItem item = PerceivedAt(Scene()->mapFromGlobal(QPoint(x, y)));
    return item.Valid() ? ItemInterface(item) : nullptr;
  }

  // The interface of any item of the scene, perceived or not, made at the
  // first query; none for a handle of no item.
  QAccessibleInterface* ItemInterface(TItem item) const {
    if (!item.Valid() || item.Index() >= Scene()->Count())
      return nullptr;
    // A reference, so that the new id lands in the item's slot and later queries find the same
    // interface.
    QAccessible::Id& id = FIds.at(static_cast<std::size_t>(item.Index()));
    if (!id)
      id = QAccessible::registerAccessibleInterface(new TItemAccessible(Scene(), item));
    return QAccessible::accessibleInterface(id);
  }

private:
  TScene* Scene() const { return static_cast<TScene*>(widget()); }
  // The topmost perceived item at the point of the scene, or none: the last
  // one in paint order that holds it.
  TItem PerceivedAt(const QPoint& at) const {
    TItem hit;
    for (int i = 0; i < Scene()->Count(); ++i)
      if (Perceived(Scene()->Item(TItem(i))) && Scene()->Area(TItem(i)).contains(at))
        hit = TItem(i);
    return hit;
  }
  // Indexed by item, not by child number, so hiding an item shifts nothing; mutable because const
  // queries fill it.
  mutable std::vector<QAccessible::Id> FIds;
};

QAccessibleInterface* SceneFactory(const QString& className, QObject* object) {
  // Null for other classes lets Qt go on to its other factories.
  if (className == QLatin1String("TScene") && object && object->isWidgetType())
    return new TSceneAccessible(static_cast<TScene*>(object));
  return nullptr;
}

} // namespace

void InstallAccessibleScene() {
  QAccessible::installFactory(SceneFactory);
}

namespace {

QAccessible::Event EventOf(TItemChange change) {
  switch (change) {
  case icShown:
    return QAccessible::ObjectShow;
  case icHidden:
    return QAccessible::ObjectHide;
  case icName:
    return QAccessible::NameChanged;
  case icFocus:
    return QAccessible::Focus;
  case icDescription:
    break;
  }
  return QAccessible::DescriptionChanged;
}

// The keyboard reaches an item only while assistive technology is active.
void NotifyItem(TScene& scene, TItem item, TItemChange change) {
  // Without a listener, changes other than focus stop here, before any interface is made.
  if ((!AssistiveTechnologyActive() && change != icFocus) || scene.Item(item).Access == iaNone)
    return;
  auto* own = dynamic_cast<TSceneAccessible*>(QAccessible::queryAccessibleInterface(&scene));
  // Looked up by item rather than by child number: an item just hidden is no longer among the
  // children, yet its hiding must be told.
  QAccessibleInterface* changed = own ? own->ItemInterface(item) : nullptr;
  if (!changed)
    return;
  QAccessibleEvent event(changed, EventOf(change));
  TellAssistiveTechnology(&event);
}

} // namespace

void WatchScene(TScene& scene) {
  FollowAssistiveTechnology();
  // The scene is also the context, so the connection ends with it and the captured reference
  // cannot outlive it. Each call adds another connection, so a second call for the same scene
  // would report every change twice.
  QObject::connect(&scene, &TScene::itemChanged, &scene,
                   [&scene](TItem item, TItemChange change) { NotifyItem(scene, item, change); });
}

QAccessibleInterface* ItemAccessible(TScene& scene, TItem item) {
  auto* own = dynamic_cast<TSceneAccessible*>(QAccessible::queryAccessibleInterface(&scene));
  return own ? own->ItemInterface(item) : nullptr;
}
