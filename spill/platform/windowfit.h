// Keeps the main window fitted to the screen it is on (screenfit.h): fitted
// once when it is made, and again whenever the fit may change: the screen's
// size, its work area or its pixel ratio change, a screen comes or goes, the
// window goes to another monitor, or the window manager frames the window or
// changes its frame. A refit lays the window out at the new scale and moves
// it wholly into the room; the game goes on as it was.
#pragma once

#include "screenfit.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include <sysexits.h>

struct xcb_connection_t;

// The program's status when the screen has no room for the window: the
// user's or the desktop's scale makes one pixel of it larger than the screen.
inline constexpr int NoRoomStatus = EX_CONFIG;

class TWindowFit : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
public:
  // Lays the window out at a layout scale (logical pixels per pixel of the layout).
  using TScaleSetter = std::function<void(double)>;

  // Fits `window`, a top-level one not yet shown, at once and from then on;
  // setScale lays it out at a scale. Installs itself as a native event
  // filter of the application.
  TWindowFit(QWidget* window, const TWindowShape& shape, TScaleSetter setScale);
  ~TWindowFit() override;

  // The scale the first fit gives a window of `shape` not yet made: on the
  // screen at its place, without a frame, as the fit sees a window that is
  // not shown yet; 1 where no screen has room for it.
  static double FirstScale(const TWindowShape& shape);

  // The last fit.
  const TScreenFit& Fit() const { return FFit; }

  // Sees the X events that tell of the window's frame; lets all of them through.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

signals:
  // The screen has no room for one logical pixel of the window (reported
  // once, after the event loop has started).
  void noRoom(const QString& reason);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Follow(QScreen* screen);
  void FollowWindow();
  void Later();
  void Refit();
  void TellNoRoom(const QScreen& screen, const TScreenInfo& info);
  QMargins Frame() const;
  QPoint FrameCorner(const QMargins& frame) const;
  void ReadExtents();

  QPointer<QWidget> FWindow;
  TWindowShape FShape;
  TScaleSetter FSetScale;
  QPointer<QScreen> FScreen;
  QList<QMetaObject::Connection> FScreenLinks;
  bool FWindowFollowed = false;
  bool FPending = false;
  bool FFitted = false;
  bool FNoRoomTold = false;
  QMargins FSeenFrame;
  std::optional<QMargins> FExtents; // the frame as the window manager set it, in screen pixels
  TScreenFit FFit;
  xcb_connection_t* FConnection = nullptr; // the toolkit's connection to the X server, if it has one
  std::uint32_t FExtentsAtom = 0;          // _NET_FRAME_EXTENTS on it
};
