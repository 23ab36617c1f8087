// A transparent, centred text that reports clicks and never takes the focus.
#pragma once

#include <QLabel>

class TStaticText : public QLabel {
  Q_OBJECT
public:
  explicit TStaticText(QWidget* parent = nullptr);

signals:
  // Left button pressed and released inside the text's rectangle.
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool FPressed = false;
};
