// A player's name box with its own end-of-editing report.
#pragma once

#include <QLineEdit>

class TNameEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TNameEdit(QWidget* parent = nullptr);

  // For the receiver of editingDone, while it handles it: its answer showed a
  // message box. When the focus left by a mouse press, that press, which the
  // box kept from its control until its button was up, does not reach the
  // control any more. When the focus stays in the name box (Enter), the
  // text it shows now, the name as kept, is selected: what is typed next
  // replaces it.
  void AnswerShowedBox();
  // Where the caret is drawn, in the box's pixels.
  QRect CaretRect() const { return cursorRect(); }

signals:
  // Editing ended: Enter was pressed (every time, also on unchanged text), or the
  // focus moved on to another control of the active window. Never for a
  // read-only box, a hidden box, or when a box, menu or other window takes the focus.
  void editingDone();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  bool FLeftByPress = false; // while editingDone is reported: the focus left by a mouse press
};
