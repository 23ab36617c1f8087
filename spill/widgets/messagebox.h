// Every message box of the program: a modal box with a caption, a text, an
// icon and one OK button, opened through the window's box opener.
#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

enum TBoxKind { bkWarning, bkInformation, bkError };

// Where a window's message boxes go. The window owns one: the real boxes
// (TMessageBox), or in tests one that records them and never waits.
class TBoxOpener {
public:
  virtual ~TBoxOpener() = default;
  // Opens the box modally over the parent and returns when it is closed.
  virtual void Open(QWidget* parent, const QString& caption, const QString& text, TBoxKind kind) = 0;
};

// The real boxes on the screen.
class TMessageBox : public TBoxOpener {
public:
  // Runs the box that Build makes and returns when the user has closed it.
  void Open(QWidget* parent, const QString& caption, const QString& text, TBoxKind kind) override;
  // The box Open runs, built but not shown: the parent's font (the window's,
  // at the window's scale; without a parent the program's 17 px), one OK
  // button, and wide enough that a window manager's title bar shows the caption.
  static std::unique_ptr<QMessageBox> Build(QWidget* parent, const QString& caption, const QString& text,
                                            TBoxKind kind);
  // The least width of a box with this caption: the caption in a bold title
  // font as large as the box's `font` and the program's, and room for the
  // title bar's icon and buttons.
  static int MinimumWidth(const QString& caption, const QFont& font);
};
