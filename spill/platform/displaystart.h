// Starting without a display: when the window system cannot be reached or
// its platform cannot start, the toolkit would print its own advice and
// abort. Instead the program says in one line on standard error what is
// missing and how to run it, follows it with the toolkit's own messages
// that tell why (each line indented by two spaces), and ends with status 1.
#pragma once

#include <QList>
#include <QString>

// What the program says when the window system cannot start, for the values
// of QT_QPA_PLATFORM and DISPLAY (empty when unset); one line, no newline.
QString NoDisplayLine(const QString& platform, const QString& display);

class TDisplayStart {
public:
  // From now on the toolkit's messages are held back; a fatal one (no
  // platform could start) ends the program with NoDisplayLine, the held
  // messages after it, and status 1.
  TDisplayStart();
  // Passes the held messages on, as they would have gone, and lets the
  // toolkit's messages through again. Call once the application is made.
  void Started();
  ~TDisplayStart();

private:
  void (*FPipeAction)(int); // what SIGPIPE did before the toolkit connected
  bool FWatching = true;
};
