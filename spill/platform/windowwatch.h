// Ends the program when its window can no longer be shown: closes the main
// window when the window system destroys it from outside (another program,
// or a session ending), so that the program ends as if the window had been
// closed; and when the connection to the display breaks (the X server gone,
// or the program's connection killed), ends it at once with one line on
// standard error and DisplayLostStatus, where the toolkit would end it with
// status 1 after its own message.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <sysexits.h>

// The program's status when the display went away during the game: a
// service it needs is gone.
inline constexpr int DisplayLostStatus = EX_UNAVAILABLE;

class TWindowWatch : public QAbstractNativeEventFilter {
public:
  // Watches window and the application's display connection, if it has one;
  // install with QCoreApplication::installNativeEventFilter.
  explicit TWindowWatch(QWidget* window);
  ~TWindowWatch() override;

  // Sees every X event; lets all of them through.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
  QPointer<QWidget> FWindow;
};
