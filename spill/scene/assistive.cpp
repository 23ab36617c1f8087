/*
 * Two objects made on first use hold the state: an observer that remembers what Qt last reported
 * about activation, and a replaceable listener. Events go to the listener while one is set,
 * otherwise to Qt.
 */
#include "assistive.h"

#include <QAccessible>

namespace {

class TActivation : public QAccessible::ActivationObserver {
public:
  TActivation() { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override { FActive = active; }
  // FActive starts false and changes only on a notice, so Qt is asked too for an activation older
  // than the observer.
  bool Active() const { return FActive || QAccessible::isActive(); }

private:
  bool FActive = false;
};

// Made once and kept to the end: Qt's list of observers may outlive any owner.
TActivation& Activation() {
  static auto* activation = new TActivation;
  return *activation;
}

std::function<void(QAccessibleEvent*)>& Listener() {
  static std::function<void(QAccessibleEvent*)> listener;
  return listener;
}

} // namespace

void FollowAssistiveTechnology() {
  Activation();
}

bool AssistiveTechnologyActive() {
  return Activation().Active();
}

void TellAssistiveTechnology(QAccessibleEvent* event) {
  if (Listener())
    Listener()(event);
  else
    QAccessible::updateAccessibility(event);
}

void ListenInsteadOfBridge(std::function<void(QAccessibleEvent*)> listener) {
  Listener() = std::move(listener);
}
