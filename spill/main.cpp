// Mondakuru: a dice game for children that trains addition.
#include "fquib.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TfQuib window;
  window.show();
  return app.exec();
}
