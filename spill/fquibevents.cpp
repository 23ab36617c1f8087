// The main window's event handlers: each user event or timer tick is one
// TGame operation, guarded so that a fault of the rules becomes an error box;
// and the message boxes, all opened through the window's box opener.
#include "fquib.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "observers/keyboardguide.h"
#include "panels/gamemenu.h"
#include "panels/playerpanel.h"
#include "panels/turnpanel.h"
#include "tables/windowtexts.h"
#include "widgets/colorbox.h"
#include "widgets/nameedit.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <exception>

template <class F> void TfQuib::Guarded(F&& body) noexcept {
  if (!FGame)
    return;
  const TTurnPhase before = FGame->Phase();
  try {
    body();
  } catch (const std::exception& error) {
    ReportErrorLater(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportErrorLater(QString::fromUtf8(WindowText::UnknownError));
  }
  FKeyboard->FollowGame(before);
}

// Shows an error box once the current handler has returned; while one is
// waiting or open, further errors are not shown.
void TfQuib::ReportErrorLater(const QString& text) {
  if (FErrorPending)
    return;
  FErrorPending = true;
  QMetaObject::invokeMethod(
      this,
      [this, text] {
        try {
          OpenBox(QString::fromUtf8(WindowText::ErrorCaption), text, bkError);
        } catch (...) {
        }
        FErrorPending = false;
      },
      Qt::QueuedConnection);
}

// The turn's roll ends with a pawn on a task: its letters' rings, and the
// glyphs the roll's end shows first, are made ready now, while nothing
// moves, not in the roll's last tick.
void TfQuib::btStartClick() {
  Guarded([&] { FGame->StartOrContinue(); });
  FScene->PrepareRings();
  FTurn->PrepareGlyphs();
}

void TfQuib::btDiceClick() {
  Guarded([&] { FGame->RollDice(); });
}

void TfQuib::tiQuibTimer() {
  Guarded([&] { FGame->DiceTick(); });
}

void TfQuib::stSumClick(int cell) {
  Guarded([&] { FGame->AnswerCell(cell); });
}

// A refused name is answered with a box; the name box learns of it, so that
// it can drop the press that took the focus away.
void TfQuib::edNameEditingDone(int player) {
  if (player < 0 || player >= MaxPlayers)
    return;
  const int boxes = FBoxesOpened;
  TNameEdit* box = FPlayers->NameBox(player);
  Guarded([&] { FGame->RenamePlayer(player, box->text().toStdString()); });
  if (FBoxesOpened != boxes)
    box->AnswerShowedBox();
}

void TfQuib::shColorMouseDown(int player) {
  Guarded([&] { FGame->BeginColorChoice(player); });
}

void TfQuib::cobColorsChange(int index) {
  if (index < 0 || index >= TColorBox::ColorCount)
    return;
  Guarded([&] { FGame->ChooseColor(TColorBox::ColorAt(index)); });
}

// The first board, dealt while the window is made, is not announced.
void TfQuib::mGameNewClick() {
  Guarded([&] { FGame->NewGame(); });
  if (Confirming())
    FAnnouncer->Say(NewBoardSpoken());
}

// Whether the menu's answers are spoken: while an assistive technology is
// active and the window is on the screen.
bool TfQuib::Confirming() const {
  return FKeyboard->KeyboardPlay() && isVisible();
}

void TfQuib::mGameExitClick() {
  close();
}

void TfQuib::mOptionsPlayersClick(int n) {
  if (n < 1 || n > MaxPlayers)
    return;
  Guarded([&] {
    FMenu->CheckPlayers(n - 1);
    FGame->SetPlayerCount(n);
  });
}

void TfQuib::mOptionsMistakeClick(TMistakeRule rule) {
  if (static_cast<int>(rule) < 0 || static_cast<int>(rule) >= MistakeRuleCount)
    return;
  Guarded([&] {
    FMenu->CheckMistake(rule);
    FGame->SetMistakeRule(rule);
  });
}

void TfQuib::mOptionsArrivalClick(TArrivalRule rule) {
  if (static_cast<int>(rule) < 0 || static_cast<int>(rule) >= ArrivalRuleCount)
    return;
  Guarded([&] {
    FMenu->CheckArrival(rule);
    FGame->SetArrivalRule(rule);
  });
}

// Hands help.html of the working directory to the desktop; a missing page
// or a desktop that cannot show it is not shown, only spoken.
void TfQuib::mHelpHelpClick() {
  Guarded([&] {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("help.html"));
    THelpOpening opening = hoMissing;
    if (QFileInfo::exists(path))
      opening = FHelpOpener(QUrl::fromLocalFile(path)) ? hoOpens : hoRefused;
    if (Confirming())
      FAnnouncer->Say(HelpSpoken(opening));
  });
}

void TfQuib::mHelpAboutClick() {
  Guarded([&] {
    OpenBox(QString::fromUtf8(WindowText::AboutCaption), QString::fromUtf8(WindowText::AboutText),
            bkInformation);
  });
}

void TfQuib::OpenBox(const QString& caption, const QString& text, TBoxKind kind) {
  ++FBoxesOpened;
  FBoxes->Open(this, caption, text, kind);
}
