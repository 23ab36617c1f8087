#include "nameedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Swallows the one mouse press still on its way to the control that took the
// focus: its button was released long ago, while a message box was open.
class TStalePressFilter : public QObject {
public:
  TStalePressFilter() : QObject(qApp) {
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { deleteLater(); });
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
      return false;
    qApp->removeEventFilter(this);
    return true;
  }
};

} // namespace

TNameEdit::TNameEdit(QWidget* parent) : QLineEdit(parent) {}

void TNameEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!isReadOnly())
    emit editingDone();
}

void TNameEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  switch (event->reason()) {
  case Qt::ActiveWindowFocusReason:
  case Qt::PopupFocusReason:
  case Qt::MenuBarFocusReason:
    return;
  default:
    break;
  }
  if (isReadOnly() || !isVisible())
    return;
  FLeftByPress = event->reason() == Qt::MouseFocusReason;
  emit editingDone();
  FLeftByPress = false;
}

void TNameEdit::AnswerShowedBox() {
  if (window()->focusWidget() == this)
    selectAll();
  if (!FLeftByPress)
    return;
  FLeftByPress = false; // one press to swallow, however many boxes
  new TStalePressFilter;
}
