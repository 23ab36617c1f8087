/*
 * Answers a screen reader's questions about a name box straight from the box, keeping no copy of
 * its text, caret or lock. NameFactory makes the object when Qt first asks for one. Deletion and
 * insertion by offset both end in replaceText, which checks the lock and sets the whole text anew.
 * Searches by word or other boundary are left to Qt once the offset has been translated.
 */
#include "nameaccessible.h"

#include "widgets/nameedit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

// The caret position a screen reader means by this offset.
constexpr int CaretOffset = -2;

class TNameAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
  explicit TNameAccessible(TNameEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QString text(QAccessible::Text part) const override {
    // An empty box leaves the answer to Qt's base class.
    if (part == QAccessible::Value && !Edit()->text().isEmpty())
      return Edit()->text();
    return QAccessibleWidget::text(part);
  }
  void setText(QAccessible::Text part, const QString& text) override {
    if (part == QAccessible::Value && !Edit()->isReadOnly())
      Edit()->setText(text);
    else
      QAccessibleWidget::setText(part, text);
  }
  // Editable or read-only, never both.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
  }
  // The caller gets a bare pointer and casts it back to the interface it asked for, so each cast
  // here must pick that very base; a plain "this" would point at another one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    // Asked anew each time, so a locked box stops offering editing. A pointer fetched earlier
    // still works, hence the second check in replaceText.
    if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText())
      return;
    *start = Edit()->selectionStart();
    *end = Edit()->selectionEnd();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0)
      Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    // The box wants a length, not an end: 2 to 5 becomes start 2, length 3.
    if (index == 0)
      Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

  QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return QAccessibleTextInterface::textAtOffset(Offset(offset), boundary, start, end);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

  // Measured from the caret, where the box draws it, in the box's font.
  QRect characterRect(int offset) const override {
    const QString shown = Edit()->text();
    // The place behind the last character has no character, so it gives an empty rectangle too.
    if (offset < 0 || offset >= shown.size())
      return {};
    const QFontMetrics metrics(Edit()->font());
    const QRect caret = Edit()->CaretRect();
    // With the caret at x 40 behind 24 pixels of text, a character that starts after 8 pixels lies
    // at 40 + 8 - 24 = 24.
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const QRect r(x, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    return {Edit()->mapToGlobal(r.topLeft()), r.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    // Moves the real caret, which ends at the start of the range; the order of the two calls
    // decides that.
    Edit()->setCursorPosition(end);
    Edit()->setCursorPosition(start);
  }
  // The text has no attributes: one run from its start to its end, whatever
  // the offset in it.
  QString attributes(int offset, int* start, int* end) const override {
    const int count = characterCount();
    // The place behind the last character counts as inside: for "Anna" offsets 0 to 4 give the run
    // 0 to 4, and 5 gives -1 and -1.
    const bool inside = Offset(offset) >= 0 && Offset(offset) <= count;
    *start = inside ? 0 : -1;
    *end = inside ? count : -1;
    return {};
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    // Replacing 1 to 3 of "Anna" by "x" gives "Axa"; an empty range only inserts.
    if (!Edit()->isReadOnly())
      Edit()->setText(Edit()->text().replace(start, end - start, text));
  }

private:
  TNameEdit* Edit() const { return static_cast<TNameEdit*>(widget()); }
  int Offset(int offset) const { return offset == CaretOffset ? cursorPosition() : offset; }
};

QAccessibleInterface* NameFactory(const QString& className, QObject* object) {
  // Null tells Qt to go on to the next factory.
  if (className == QLatin1String("TNameEdit"))
    if (auto* edit = qobject_cast<TNameEdit*>(object))
      return new TNameAccessible(edit);
  return nullptr;
}

} // namespace

void InstallAccessibleNames() {
  // Qt ignores a factory it already has, so a repeated call adds nothing.
  QAccessible::installFactory(NameFactory);
}
