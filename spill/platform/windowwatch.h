// Closes the main window when the window system destroys it from outside
// (another program, or a session ending), so that the program ends as if the
// window had been closed instead of running on without a window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

class TWindowWatch : public QAbstractNativeEventFilter {
public:
  // Watches window; install with QCoreApplication::installNativeEventFilter.
  explicit TWindowWatch(QWidget* window);

  // Sees every X event; lets all of them through.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
  QPointer<QWidget> FWindow;
};
