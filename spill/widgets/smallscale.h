// Windows drawn smaller than their layout. Qt lays a window out in logical
// pixels and maps them to the screen's pixels by the scale factor, but its
// painter never scales a device down: below a factor of 1 every widget would
// paint at its logical size into the smaller window and be cut off. While the
// program runs at such a factor, each window takes an effect that paints the
// window through a scaled painter: text and shapes at the screen's own
// resolution, every widget in its logical place.
#pragma once

#include <QObject>

class TSmallScale : public QObject {
  Q_OBJECT
public:
  // Watches the application's windows from now on, if its scale is below 1;
  // does nothing otherwise.
  static void Install();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  using QObject::QObject;
};
