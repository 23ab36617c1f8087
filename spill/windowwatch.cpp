/*
 * Closes the Qt window when the X server reports its native window destroyed, matching the id
 * stored at construction.
 */
#include "windowwatch.h"

#include <xcb/xcb.h>

TWindowWatch::TWindowWatch(QWidget* window) : FWindow(window), FNative(quint32(window->winId())) {}

bool TWindowWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !FWindow)
    return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks events sent by another client, so it is masked off before comparing.
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
    return false;
  if (static_cast<const xcb_destroy_notify_event_t*>(message)->window != FNative)
    return false;
  // Queued: the window is closed once Qt has handled the event itself.
  QMetaObject::invokeMethod(FWindow, &QWidget::close, Qt::QueuedConnection);
  return false;
}
