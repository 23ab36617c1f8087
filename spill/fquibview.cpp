// How the main window shows what the rules tell it (TGameView): each
// operation goes to the panel it concerns, then to the observers.
#include "access/accessible.h"
#include "access/announcer.h"
#include "fquib.h"
#include "observers/keyboardguide.h"
#include "observers/narrator.h"
#include "panels/boardpanel.h"
#include "panels/gamemenu.h"
#include "panels/playerpanel.h"
#include "panels/resultgrid.h"
#include "panels/turnpanel.h"
#include "widgets/colorbox.h"

#include <QTimer>

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

} // namespace

void TfQuib::SetFieldCaption(int field, const std::string& text) {
  FBoard->SetFieldCaption(field, Text(text));
}

void TfQuib::PlacePawn(int player, int field) {
  if (FBoard->PlacePawn(player, field))
    FNarrator->PawnMoved(player, field);
}

void TfQuib::ShowPlayers() {
  for (int i = 0; i < MaxPlayers; ++i) {
    const bool active = i < FGame->PlayerCount();
    const QString name = Text(FGame->PlayerNames()[i]);
    const TColor color = FGame->PlayerColors()[i];
    FPlayers->ShowPlayer(i, active, name, color);
    FBoard->ShowPawn(i, active, QColorOf(color), name);
  }
}

void TfQuib::SetNameLocked(int player, bool locked) {
  FPlayers->SetNameLocked(player, locked);
}

void TfQuib::SetNameHighlight(int player, bool on) {
  FPlayers->SetNameHighlight(player, on);
}

void TfQuib::SetRoundCaption(const std::string& text) {
  FTurn->SetRoundCaption(Text(text));
  FNarrator->RoundCaptionSet(Text(text));
}

void TfQuib::SetStepLook(TTurnStep step, bool highlighted, bool bold) {
  FTurn->SetStepLook(step, highlighted, bold);
}

void TfQuib::SetStepText(TTurnStep step, const std::string& text) {
  if (FTurn->SetStepText(step, Text(text)))
    FNarrator->StepTextSet(step, Text(text));
}

void TfQuib::SetMoveBackVisible(bool visible) {
  FTurn->SetMoveBackVisible(visible);
}

void TfQuib::SetDiceEnabled(bool enabled) {
  if (!enabled)
    FKeyboard->LeavingDice();
  FTurn->SetDiceEnabled(enabled);
}

// A picture that cannot be read is reported after the current event, and the
// die shows the face drawn.
void TfQuib::ShowDiceFace(int face) {
  const QString error = FTurn->ShowDiceFace(face);
  if (!error.isEmpty())
    ReportErrorLater(error);
}

void TfQuib::StartDiceTimer() {
  // Starting a running QTimer begins its interval anew, which would delay the next tick.
  if (!tiQuib->isActive())
    tiQuib->start();
}

void TfQuib::StopDiceTimer() {
  tiQuib->stop();
}

void TfQuib::SetStartButton(const std::string& caption, bool enabled) {
  FTurn->SetStartButton(Text(caption), enabled);
}

void TfQuib::SetOptionsEnabled(bool enabled) {
  FMenu->SetOptionsEnabled(enabled);
}

void TfQuib::ShowMark(int index) {
  if (index < 0 || index >= MarkCapacity)
    return;
  const TStrikeMark& mark = FGame->Marks()[index];
  if (mark.Cell < 0 || mark.Cell >= SumCellCount || mark.Player < 0 || mark.Player >= MaxPlayers)
    return;
  FGrid->ShowMark(index, mark, QColorOf(FGame->PlayerColors()[mark.Player]),
                  Text(FGame->PlayerNames()[mark.Player]));
  FNarrator->MarkShown(mark);
}

void TfQuib::HideMarks() {
  FGrid->HideMarks();
  FNarrator->MarksHidden();
}

void TfQuib::ShowColorPicker(TColor color) {
  FPlayers->ShowPicker(color);
}

void TfQuib::HideColorPicker() {
  FKeyboard->LeavingPicker();
  FPlayers->HidePicker();
}

void TfQuib::SetSwatchColor(int player, TColor color) {
  FPlayers->SetSwatchColor(player, color);
}

// The only box of a finished game is the winner's: the winning roll is
// heard before it, and after it how a new game begins.
void TfQuib::ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) {
  const bool won = FGame->Phase() == tpGameOver;
  if (won)
    FNarrator->GameWon();
  OpenBox(Text(caption), Text(text), kind == mkWarning ? bkWarning : bkInformation);
  if (won && FKeyboard->KeyboardPlay())
    FAnnouncer->Say(WayOnSpoken());
}
