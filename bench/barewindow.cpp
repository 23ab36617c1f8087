#include "barewindow.h"

#include <QMenuBar>

namespace {
constexpr int ClientWidth = 1382;
constexpr int ClientHeight = 567;
} // namespace

TBareWindow::TBareWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Mondakuru"));
  menuBar()->addMenu(QStringLiteral("Spill"))->addAction(QStringLiteral("Verloossen"), this, &QWidget::close);
  setCentralWidget(new QWidget(this));
  resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}
