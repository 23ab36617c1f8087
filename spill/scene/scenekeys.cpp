#include "scenekeys.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <limits>

TSceneKeys::TSceneKeys(TScene& scene) : QObject(&scene), FScene(scene) {
  scene.installEventFilter(this);
  QAccessible::installActivationObserver(this);
  SetEnabled(QAccessible::isActive());
}

TSceneKeys::~TSceneKeys() {
  QAccessible::removeActivationObserver(this);
}

// Tab reaches the scene, a click never gives it the focus: a name box being
// edited keeps it when a swatch is pressed.
void TSceneKeys::SetEnabled(bool enabled) {
  FEnabled = enabled;
  FScene.setFocusPolicy(enabled ? Qt::TabFocus : Qt::NoFocus);
  if (!enabled && FScene.hasFocus())
    FScene.clearFocus();
}

bool TSceneKeys::IsStop(TItem item) const {
  if (!item.Valid() || item.Index() >= FScene.Count())
    return false;
  const TSceneItem& entry = FScene.Item(item);
  return entry.Visible && entry.Reaction != irNone;
}

TItem TSceneKeys::First(TItemReaction group) const {
  for (int i = 0; i < FScene.Count(); ++i) {
    const TItem item(i);
    if (IsStop(item) && FScene.Item(item).Reaction == group)
      return item;
  }
  return {};
}

TItem TSceneKeys::Remembered(TItemReaction group) const {
  const TItem focused = FScene.Focused();
  if (IsStop(focused) && FScene.Item(focused).Reaction == group)
    return focused;
  const TItem last = FLast[group];
  return IsStop(last) ? last : First(group);
}

void TSceneKeys::FocusItem(TItem item) {
  if (!FEnabled || !IsStop(item))
    return;
  FLast[FScene.Item(item).Reaction] = item;
  FScene.SetFocused(item);
  FScene.setFocus(Qt::OtherFocusReason);
}

// The groups in the order of their first items: the swatches, then the cells.
std::vector<TItemReaction> TSceneKeys::Groups() const {
  std::vector<TItemReaction> groups;
  for (int i = 0; i < FScene.Count(); ++i) {
    const TItem item(i);
    if (IsStop(item) && std::find(groups.begin(), groups.end(), FScene.Item(item).Reaction) == groups.end())
      groups.push_back(FScene.Item(item).Reaction);
  }
  return groups;
}

// Moves to the next or previous group; false at the end, where Tab leaves the scene.
bool TSceneKeys::NextGroup(bool forward) {
  const std::vector<TItemReaction> groups = Groups();
  const TItem focused = FScene.Focused();
  auto at =
      IsStop(focused) ? std::find(groups.begin(), groups.end(), FScene.Item(focused).Reaction) : groups.end();
  if (at == groups.end())
    return false;
  if (forward ? at + 1 == groups.end() : at == groups.begin())
    return false;
  FocusItem(Remembered(forward ? *(at + 1) : *(at - 1)));
  return true;
}

// The nearest item of the group in the direction, in the same row or column.
void TSceneKeys::Arrow(int dx, int dy) {
  const TItem from = FScene.Focused();
  if (!IsStop(from))
    return;
  const QPoint origin = FScene.Item(from).Rect.center();
  TItem best;
  int bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < FScene.Count(); ++i) {
    const TItem item(i);
    if (item == from || !IsStop(item) || FScene.Item(item).Reaction != FScene.Item(from).Reaction)
      continue;
    const QPoint d = FScene.Item(item).Rect.center() - origin;
    const bool aligned = dx ? d.y() == 0 && d.x() * dx > 0 : d.x() == 0 && d.y() * dy > 0;
    const int distance = std::abs(d.x()) + std::abs(d.y());
    if (aligned && distance < bestDistance) {
      best = item;
      bestDistance = distance;
    }
  }
  if (best.Valid())
    FocusItem(best);
}

bool TSceneKeys::Key(QKeyEvent* event) {
  if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
    return false;
  switch (event->key()) {
  case Qt::Key_Tab: // with Shift where the window system does not make it Backtab
    return NextGroup(!(event->modifiers() & Qt::ShiftModifier));
  case Qt::Key_Backtab:
    return NextGroup(false);
  case Qt::Key_Left:
    Arrow(-1, 0);
    return true;
  case Qt::Key_Right:
    Arrow(1, 0);
    return true;
  case Qt::Key_Up:
    Arrow(0, -1);
    return true;
  case Qt::Key_Down:
    Arrow(0, 1);
    return true;
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (event->isAutoRepeat() || !IsStop(FScene.Focused()))
      return true;
    {
      const TItem item = FScene.Focused();
      FScene.React(item);
      emit keyPressed(item);
    }
    return true;
  default:
    return Digit(event);
  }
}

// A digit held down is typed once.
bool TSceneKeys::Digit(const QKeyEvent* event) {
  const int key = event->key();
  if (key < Qt::Key_0 || key > Qt::Key_9 || !IsStop(FScene.Focused()))
    return false;
  if (!event->isAutoRepeat())
    emit digitTyped(FScene.Focused(), key - Qt::Key_0);
  return true;
}

// Tab enters at the first group, Shift+Tab at the last; any other way keeps the item.
void TSceneKeys::Entered(Qt::FocusReason reason) {
  const std::vector<TItemReaction> groups = Groups();
  if (groups.empty())
    return;
  TItem item = FScene.Focused();
  if (reason == Qt::TabFocusReason)
    item = Remembered(groups.front());
  else if (reason == Qt::BacktabFocusReason)
    item = Remembered(groups.back());
  else if (!IsStop(item))
    item = Remembered(groups.front());
  FLast[FScene.Item(item).Reaction] = item;
  FScene.SetFocused(item);
}

bool TSceneKeys::eventFilter(QObject*, QEvent* event) {
  if (!FEnabled)
    return false;
  if (event->type() == QEvent::FocusIn)
    Entered(static_cast<QFocusEvent*>(event)->reason());
  else if (event->type() == QEvent::KeyPress)
    return Key(static_cast<QKeyEvent*>(event));
  return false;
}
