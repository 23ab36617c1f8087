#include "windowwatch.h"

#include <xcb/xcb.h>

TWindowWatch::TWindowWatch(QWidget* window) : FWindow(window) {}

bool TWindowWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !FWindow)
    return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
    return false;
  const WId native = FWindow->internalWinId(); // the window's current one; 0 if it has none
  if (native == 0 || static_cast<const xcb_destroy_notify_event_t*>(message)->window != native)
    return false;
  // Queued: the window is closed once Qt has handled the event itself.
  QMetaObject::invokeMethod(FWindow, &QWidget::close, Qt::QueuedConnection);
  return false;
}
