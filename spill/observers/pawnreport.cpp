// The report of the pawns' places on the key W.
#include "pawnreport.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "game.h"
#include "widgets/nameedit.h"

#include <QApplication>
#include <QShortcut>

TPawnReport::TPawnReport(const TGame& game, QWidget& window, TAnnouncer& announcer)
    : QObject(&window), FGame(game), FAnnouncer(announcer),
      FKey(new QShortcut(QKeySequence(Qt::Key_W), &window)) {
  FKey->setObjectName(QStringLiteral("scWhere"));
  FKey->setAutoRepeat(false);
  connect(FKey, &QShortcut::activated, this, &TPawnReport::KeyPressed);
  QAccessible::installActivationObserver(this);
  accessibilityActiveChanged(QAccessible::isActive());
}

TPawnReport::~TPawnReport() {
  QAccessible::removeActivationObserver(this);
}

// Without assistive technology the key is left to the controls, as before.
void TPawnReport::accessibilityActiveChanged(bool active) {
  FKey->setEnabled(active);
}

// A name box takes W as a letter before the shortcut sees it; a locked one
// (read-only during a game) is still a name box.
void TPawnReport::KeyPressed() {
  if (qobject_cast<TNameEdit*>(QApplication::focusWidget()))
    return;
  FAnnouncer.Say(Text());
}

QString TPawnReport::Text() const {
  if (FGame.Phase() == tpSetup)
    return NotStartedSpoken();
  const QString places = Places();
  if (FGame.Phase() != tpGameOver)
    return places;
  const QString winner = QString::fromStdString(FGame.PlayerNames()[FGame.CurrentPlayer()]);
  return GameOverSpoken(winner) + QLatin1Char(' ') + places;
}

QString TPawnReport::Places() const {
  const int count = FGame.PlayerCount();
  QStringList places;
  for (int i = 0; i < count; ++i) {
    const int player = (FGame.CurrentPlayer() + i) % count;
    places.append(
        PawnPlaceSpoken(QString::fromStdString(FGame.PlayerNames()[player]), FGame.Positions()[player]));
  }
  return places.join(QLatin1Char(' '));
}
