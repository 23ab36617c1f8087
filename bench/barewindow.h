// The yardstick for the game window: a Qt main window with one menu and the
// game's client size (1382 x 567 below the menu bar), and nothing else.
#pragma once

#include <QMainWindow>

class TBareWindow : public QMainWindow {
public:
  // Builds the menu and sizes the window; show() maps it.
  explicit TBareWindow(QWidget* parent = nullptr);
};
