#include "windowwatch.h"

#include <QGuiApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

QtMessageHandler Previous = nullptr;
xcb_connection_t* WatchedConnection = nullptr;

// The toolkit notices a broken connection only when it next handles events,
// warns, and ends the process; so the first message of the main thread after
// the connection broke is where the program ends it itself.
void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (WatchedConnection && xcb_connection_has_error(WatchedConnection) &&
      QThread::currentThread() == qApp->thread()) {
    std::fputs("mondakuru: the connection to the display was lost (the X server ended, or the "
               "connection was closed): the game ends.\n",
               stderr);
    std::exit(DisplayLostStatus);
  }
  Previous(type, context, text);
}

xcb_connection_t* Connection() {
  const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

} // namespace

TWindowWatch::TWindowWatch(QWidget* window) : FWindow(window) {
  WatchedConnection = Connection();
  if (WatchedConnection)
    Previous = qInstallMessageHandler(WatchMessages);
}

TWindowWatch::~TWindowWatch() {
  if (WatchedConnection)
    qInstallMessageHandler(Previous);
  WatchedConnection = nullptr;
}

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
