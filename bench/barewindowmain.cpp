// The bare window as a program, for the start-up and idle comparisons.
#include "barewindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TBareWindow window;
  window.show();
  return app.exec();
}
