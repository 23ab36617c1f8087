// The yardstick for the game window: a Qt main window with one menu and the
// game's client size (ClientWidth x ClientHeight of layout.h below the menu
// bar), and nothing else.
#pragma once

#include <QMainWindow>

class TBareWindow : public QMainWindow {
public:
  // Builds the menu and sizes the window; show() maps it.
  explicit TBareWindow(QWidget* parent = nullptr);
};
