// A player's name box with its own end-of-editing report.
#pragma once

#include <QLineEdit>

class TNameEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TNameEdit(QWidget* parent = nullptr);

signals:
  // Editing ended: Enter was pressed (every time, also on unchanged text), or the
  // focus moved on to another control of the active window. Never for a
  // read-only box, a hidden box, or when a box, menu or other window takes the focus.
  // When the report showed a message box and the focus left by a mouse press,
  // that press does not reach its control any more.
  void editingDone();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
