/*
 * Sets up a minimal Qt window, filling the menu before the resize because its height hint enters
 * the size.
 */
#include "barewindow.h"

#include "tables/layout.h"

#include <QMenuBar>

TBareWindow::TBareWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Mondakuru"));
  menuBar()->addMenu(QStringLiteral("Spill"))->addAction(QStringLiteral("Verloossen"), this, &QWidget::close);
  setCentralWidget(new QWidget(this));
  resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}
