// Tells a screen reader what changed where the keyboard focus is not: the
// round caption, the moved distance, the task, the result and the move-back
// text. Orca speaks a notification when it is shown, so the texts of one step
// are gathered and shown once, after the current event, as one message.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class TAnnouncer : public QWidget {
  Q_OBJECT
public:
  // A 1 x 1 widget that draws nothing, in the parent's top-left corner.
  explicit TAnnouncer(QWidget* parent);

  // Adds a text to the next message; an empty text adds nothing.
  void Say(const QString& text);
  // Shows what was said so far now instead of after the current event.
  void Flush();
  // The message shown last: the texts of one step, as sentences.
  const QString& Message() const { return FMessage; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QStringList FPending;
  QString FMessage;
};

// What the highlighted step caption and the current player's name box say
// besides their colour (accessible description); empty when not highlighted.
QString StepStateText(bool highlighted);
QString TurnStateText(bool current);

// Makes Luxembourgish the program's language for assistive technology.
void SetAccessibleLanguage();
