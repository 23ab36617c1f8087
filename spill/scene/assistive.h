// Whether an assistive technology is active, and the way the window's own
// accessibility events reach it. Qt's bridge says it is active when a screen
// reader uses it (QAccessible::isActive), and tells the observers of
// activation when one starts or ends (QAccessible::setActive), as a test
// that stands in for it does too.
#pragma once

#include <functional>

class QAccessibleEvent;

// Starts following the activation; the window calls it when it is built, so
// that no change is missed.
void FollowAssistiveTechnology();
// True while an assistive technology is active.
bool AssistiveTechnologyActive();

// Hands an event of the scene or the menus to Qt's bridge, or to the
// listener put in its place.
void TellAssistiveTechnology(QAccessibleEvent* event);
// Tests: the events of TellAssistiveTechnology go to `listener` instead of
// the bridge, which a platform without one (offscreen) never lets pass; an
// empty listener gives them back to the bridge.
void ListenInsteadOfBridge(std::function<void(QAccessibleEvent*)> listener);
