#include "windowfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* XConnection() {
  const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

constexpr char ExtentsName[] = "_NET_FRAME_EXTENTS";

xcb_atom_t ExtentsAtom(xcb_connection_t* connection) {
  if (!connection)
    return XCB_ATOM_NONE;
  const auto cookie = xcb_intern_atom(connection, 0, std::strlen(ExtentsName), ExtentsName);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

int Logical(std::uint32_t pixels, double ratio) {
  return int(std::ceil(pixels / ratio - 1e-9)); // a frame is never taken smaller than it is
}

} // namespace

TWindowFit::TWindowFit(QWidget* window, const TWindowShape& shape, TScaleSetter setScale)
    : FWindow(window), FShape(shape), FSetScale(std::move(setScale)) {
  FConnection = XConnection();
  FExtentsAtom = ExtentsAtom(FConnection);
  window->installEventFilter(this);
  qApp->installNativeEventFilter(this);
  connect(qApp, &QGuiApplication::screenAdded, this, &TWindowFit::Later);
  connect(qApp, &QGuiApplication::screenRemoved, this, &TWindowFit::Later);
  connect(qApp, &QGuiApplication::primaryScreenChanged, this, &TWindowFit::Later);
  Refit();
}

double TWindowFit::FirstScale(const TWindowShape& shape) {
  QScreen* screen = QGuiApplication::screenAt(QRect(shape.Place, shape.Size).center());
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  if (!screen)
    return 1;
  const TScreenInfo info{screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()};
  const TScreenFit fit = FitWindow(info, shape, QMargins(), shape.Place);
  return fit.Shown ? fit.Scale : 1;
}

TWindowFit::~TWindowFit() {
  if (qApp)
    qApp->removeNativeEventFilter(this);
}

bool TWindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FWindow) {
    if (event->type() == QEvent::Show)
      FollowWindow();
    // The window manager's frame shows in a move of the window; a move the
    // user makes within the screen is left alone.
    if (event->type() == QEvent::Show || (event->type() == QEvent::Move && Frame() != FSeenFrame))
      Later();
  }
  return QObject::eventFilter(watched, event);
}

// The toolkit reads _NET_FRAME_EXTENTS only when the window is configured
// (QXcbWindow marks its frame margins stale on a ConfigureNotify alone) and
// tells no one that the frame changed. A window manager that sets the
// extents after its last ConfigureNotify, as one can when the window is
// mapped right after it started, would leave the toolkit's margins at none:
// so the extents are read here when the window manager sets them.
bool TWindowFit::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !FWindow || FExtentsAtom == XCB_ATOM_NONE)
    return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
    return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  if (change->atom == FExtentsAtom && change->window == FWindow->internalWinId()) {
    ReadExtents();
    Later();
  }
  return false;
}

void TWindowFit::ReadExtents() {
  const auto cookie = xcb_get_property(FConnection, 0, xcb_window_t(FWindow->internalWinId()), FExtentsAtom,
                                       XCB_ATOM_CARDINAL, 0, 4);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(FConnection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    FExtents = QMargins(); // deleted: no frame
    return;
  }
  const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // left, right, top, bottom
  FExtents = QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}

QMargins TWindowFit::Frame() const {
  const QWindow* handle = FWindow ? FWindow->windowHandle() : nullptr;
  if (!handle)
    return {};
  if (!FExtents)
    return handle->frameMargins();
  const double ratio = handle->devicePixelRatio();
  return {Logical(FExtents->left(), ratio), Logical(FExtents->top(), ratio),
          Logical(FExtents->right(), ratio), Logical(FExtents->bottom(), ratio)};
}

// Where the frame's top-left corner is now, from the window's own place.
QPoint TWindowFit::FrameCorner(const QMargins& frame) const {
  return FWindow->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

void TWindowFit::FollowWindow() {
  QWindow* handle = FWindow->windowHandle();
  if (FWindowFollowed || !handle)
    return;
  FWindowFollowed = true;
  connect(handle, &QWindow::screenChanged, this, &TWindowFit::Later);
}

void TWindowFit::Follow(QScreen* screen) {
  if (screen == FScreen)
    return;
  for (const QMetaObject::Connection& link : FScreenLinks)
    disconnect(link);
  FScreenLinks.clear();
  FScreen = screen;
  if (!screen)
    return;
  FScreenLinks = {connect(screen, &QScreen::geometryChanged, this, &TWindowFit::Later),
                  connect(screen, &QScreen::availableGeometryChanged, this, &TWindowFit::Later),
                  connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TWindowFit::Later),
                  connect(screen, &QScreen::physicalDotsPerInchChanged, this, &TWindowFit::Later)};
}

// Several changes often come at once: one refit, once the toolkit has handled them all.
void TWindowFit::Later() {
  if (FPending)
    return;
  FPending = true;
  QMetaObject::invokeMethod(this, &TWindowFit::Refit, Qt::QueuedConnection);
}

// Once, after the event loop has started, so that main can end it.
void TWindowFit::TellNoRoom(const QScreen& screen, const TScreenInfo& info) {
  if (FNoRoomTold)
    return;
  FNoRoomTold = true;
  const QString reason =
      QStringLiteral(
          "Qt's pixel ratio on the screen %1 is %2, which leaves it %3 x %4 of the window's pixels")
          .arg(screen.name())
          .arg(info.PixelRatio)
          .arg(info.Monitor.width())
          .arg(info.Monitor.height());
  QMetaObject::invokeMethod(
      this, [this, reason] { emit noRoom(reason); }, Qt::QueuedConnection);
}

void TWindowFit::Refit() {
  FPending = false;
  if (!FWindow)
    return;
  FollowWindow();
  QScreen* screen = FWindow->screen();
  Follow(screen);
  if (!screen)
    return;
  const TScreenInfo info{screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()};
  const QMargins frame = Frame();
  FSeenFrame = frame;
  const QPoint corner = FFitted ? FrameCorner(frame) : FShape.Place;
  const TScreenFit fit = FitWindow(info, FShape, frame, corner);
  if (!fit.Shown) {
    TellNoRoom(*screen, info);
    return;
  }
  if (!FFitted || fit.Scale != FFit.Scale)
    FSetScale(fit.Scale);
  FFitted = true;
  FFit = fit;
  if (fit.Place == FrameCorner(frame))
    return;
  // Once shown, the window itself is placed inside the frame as the window
  // manager reported it: the toolkit would place the frame by its own idea of
  // it, rounded to logical pixels, which at a tiny pixel ratio is none.
  if (QWindow* handle = FWindow->windowHandle(); handle && FWindow->isVisible())
    handle->setPosition(fit.Place + QPoint(frame.left(), frame.top()));
  else
    FWindow->move(fit.Place);
}
