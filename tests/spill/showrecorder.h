// Notes the accessible name of the window's notification each time it is
// shown: the show is what the accessibility bridge hands to the screen
// reader (the offscreen platform has no bridge; tests/a11y checks the real
// one). Install it as an event filter on the window's announcer.
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <vector>

class TShowRecorder : public QObject {
public:
  std::vector<QString> Shown;

  // Runs one user action and returns what was announced after it.
  template <class F> std::vector<QString> After(F&& action) {
    Shown.clear();
    action();
    QCoreApplication::processEvents();
    return Shown;
  }

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
      if (reader && reader->role() == QAccessible::Notification)
        Shown.push_back(reader->text(QAccessible::Name));
    }
    return false;
  }
};
