// The scene's items a user can press, reached with the keyboard while an
// assistive technology is active: Tab goes from group to group (the items
// of one reaction, such as the swatches or the result cells), the arrow keys
// move within a group by row and column, Space or Enter presses the item, a
// digit goes to the observers (the result grid takes a typed sum). Without an
// assistive technology the scene takes no focus.
#pragma once

#include "scene.h"

#include <QAccessible>
#include <QObject>

#include <array>
#include <vector>

class TSceneKeys : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT
public:
  // Watches the scene's keys and focus; follows whether assistive technology is active.
  explicit TSceneKeys(TScene& scene);
  ~TSceneKeys() override;

  // Whether the items are keyboard stops now.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  // Gives the keyboard focus to the item (a visible item with a reaction).
  void FocusItem(TItem item);
  // The item of the group the keyboard was on last, or the group's first item.
  TItem Remembered(TItemReaction group) const;

  void accessibilityActiveChanged(bool active) override { SetEnabled(active); }

signals:
  // The item was pressed with Space or Enter; its reaction has run.
  void keyPressed(TItem item);
  // A digit 0..9 was typed while the keyboard was on the item.
  void digitTyped(TItem item, int digit);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool IsStop(TItem item) const;
  TItem First(TItemReaction group) const;
  std::vector<TItemReaction> Groups() const;
  bool NextGroup(bool forward);
  void Arrow(int dx, int dy);
  bool Key(class QKeyEvent* event);
  bool Digit(const class QKeyEvent* event);
  void Entered(Qt::FocusReason reason);

  TScene& FScene;
  bool FEnabled = false;
  std::array<TItem, 3> FLast{}; // by TItemReaction: where the keyboard was last
};
