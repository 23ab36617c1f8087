/*
 * Shows modal message boxes, or passes them to one replaceable hook shared by the whole program;
 * either way the call is counted first.
 */
#include "messagebox.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(TBoxKind kind) {
  switch (kind) {
  case bkWarning:
    return QMessageBox::Warning;
  case bkInformation:
    return QMessageBox::Information;
  case bkError:
    break;
  }
  return QMessageBox::Critical;
}

} // namespace

TMessageBox::THook& TMessageBox::Hook() {
  static THook hook;
  return hook;
}

TMessageBox::THook TMessageBox::SetHook(THook hook) {
  std::swap(Hook(), hook);
  return hook;
}

void TMessageBox::Show(QWidget* parent, const QString& caption, const QString& text, TBoxKind kind) {
  ++FShown;
  // Works on a copy, so a hook that calls SetHook() while running does not destroy the function
  // being executed.
  if (const THook hook = Hook()) {
    hook(caption, text, kind);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(IconOf(kind), caption, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
