// Mondakuru: a dice game for children that trains addition.
#include "fquib.h"
#include "layout.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("lu.mondakuru.Mondakuru")); // the desktop shows its icon
  QFont font = QApplication::font(); // the window's font for every control, before any exists
  font.setPixelSize(FontStyles[frDefault].PixelSize);
  QApplication::setFont(font);
  TfQuib window;
  window.show();
  return app.exec();
}
