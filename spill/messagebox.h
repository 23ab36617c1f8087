// Every message box of the program goes through here: a modal box with a
// caption, a text, an icon and one OK button.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

enum TBoxKind { bkWarning, bkInformation, bkError };

class TMessageBox {
public:
  using THook = std::function<void(const QString& caption, const QString& text, TBoxKind kind)>;

  // Shows the box modally over the parent and returns when it is closed.
  // With a hook set, the hook is called instead and no box appears.
  static void Show(QWidget* parent, const QString& caption, const QString& text, TBoxKind kind);
  // The box Show runs, built but not shown: the window's 17 px font, one OK
  // button, and wide enough that a window manager's title bar shows the caption.
  static std::unique_ptr<QMessageBox> Build(QWidget* parent, const QString& caption, const QString& text,
                                            TBoxKind kind);
  // The least width of a box with this caption: the caption in a bold title
  // font as large as the window's, and room for the title bar's icon and buttons.
  static int MinimumWidth(const QString& caption);
  // Sets or (with an empty function) clears the hook; returns the previous one.
  static THook SetHook(THook hook);
  // How many boxes have been shown (or handed to the hook) so far.
  static int ShownCount() { return FShown; }

private:
  static THook& Hook();
  static inline int FShown = 0;
};
