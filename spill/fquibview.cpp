// How the main window shows what the rules tell it (TGameView).
#include "access/accessible.h"
#include "access/announcer.h"
#include "fquib.h"
#include "look/contrast.h"
#include "look/diceface.h"
#include "scene/scene.h"
#include "tables/layout.h"
#include "tables/windowtexts.h"
#include "widgets/colorbox.h"
#include "widgets/messagebox.h"
#include "widgets/nameedit.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

bool IsSlot(int player) {
  return player >= 0 && player < MaxPlayers;
}
bool IsStep(TTurnStep step) {
  return static_cast<int>(step) >= 0 && static_cast<int>(step) < TurnStepCount;
}
QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

} // namespace

void TfQuib::SetFieldCaption(int field, const std::string& text) {
  if (field < 0 || field >= FieldCount)
    return;
  pbScene->SetText(TaskTexts[field], Text(text));
  pbScene->SetAccessibleName(FieldShapes[field], FieldName(field, Text(text)));
}

void TfQuib::PlacePawn(int player, int field) {
  if (!IsSlot(player) || field < 0 || field >= FieldCount)
    return;
  const QPoint tile = pbScene->Item(FieldShapes[field]).Rect.topLeft();
  const QPoint from = pbScene->Item(PawnShapes[player]).Rect.topLeft();
  pbScene->Move(PawnShapes[player], tile + QPoint(PawnOffsets[player].Dx, PawnOffsets[player].Dy));
  pbScene->SetAccessibleDescription(PawnShapes[player], FieldTitle(field));
  SayMovedBack(player, field, from);
}

void TfQuib::ShowPlayers() {
  for (int i = 0; i < MaxPlayers; ++i) {
    const bool active = i < FGame->PlayerCount();
    if (active) {
      const QColor color = QColorOf(FGame->PlayerColors()[i]);
      NameEdits[i]->setText(Text(FGame->PlayerNames()[i]));
      pbScene->SetBrush(PawnShapes[i], color);
      pbScene->SetBrush(ColorShapes[i], color);
      NamePlayer(i);
    }
    PlayerEdits[i]->setVisible(active);
    NameEdits[i]->setVisible(active);
    pbScene->SetVisible(PawnShapes[i], active);
    pbScene->SetVisible(ColorShapes[i], active);
  }
}

// The pawn and the swatch of the slot speak its name; the swatch also its colour.
void TfQuib::NamePlayer(int player) {
  const QString name = Text(FGame->PlayerNames()[player]);
  pbScene->SetAccessibleName(PawnShapes[player], PawnName(name));
  pbScene->SetAccessibleName(ColorShapes[player], SwatchName(name));
  pbScene->SetAccessibleDescription(ColorShapes[player], ColorDescription(FGame->PlayerColors()[player]));
}

void TfQuib::SetNameLocked(int player, bool locked) {
  if (!IsSlot(player))
    return;
  NameEdits[player]->setReadOnly(locked);
  NameEdits[player]->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void TfQuib::SetNameHighlight(int player, bool on) {
  if (!IsSlot(player))
    return;
  QPalette look = palette();
  if (on)
    look.setColor(QPalette::Base, look.color(QPalette::Highlight));
  NameEdits[player]->setPalette(look);
  NameEdits[player]->setAccessibleDescription(TurnStateText(on));
}

void TfQuib::SetRoundCaption(const std::string& text) {
  pbScene->SetText(laPlayer, Text(text));
  FAnnouncer->Say(Text(text));
  DescribeCells();
}

void TfQuib::SetStepLook(TTurnStep step, bool highlighted, bool bold) {
  if (!IsStep(step))
    return;
  const QColor pen = highlighted ? ShadeWithContrast(palette().color(QPalette::Highlight),
                                                     palette().color(QPalette::Window), CaptionMinContrast)
                                 : palette().color(QPalette::WindowText);
  pbScene->SetPen(StepLabels[step], pen);
  pbScene->SetFont(StepLabels[step], bold ? frBold : frDefault);
  pbScene->SetAccessibleDescription(StepLabels[step], StepStateText(highlighted));
}

void TfQuib::SetStepText(TTurnStep step, const std::string& text) {
  if (!IsStep(step) || !StepBoxes[step])
    return;
  StepBoxes[step]->setText(Text(text));
  StepBoxes[step]->setCursorPosition(0);
  StepBoxes[step]->setAccessibleDescription(SpokenSum(Text(text))); // "19 plus 8" for "19 + 8 = ?"
  FAnnouncer->Say(SpokenStep(step, Text(text)));
}

void TfQuib::SetMoveBackVisible(bool visible) {
  pbScene->SetVisible(StepLabels[tsMoveBack], visible);
  StepBoxes[tsMoveBack]->setVisible(visible);
}

void TfQuib::SetDiceEnabled(bool enabled) {
  if (!enabled)
    KeepFocusFrom(btDice);
  btDice->setEnabled(enabled);
}

// A picture that cannot be read is reported after the current event, and the
// die shows the face drawn.
void TfQuib::ShowDiceFace(int face) {
  const TDiceFace shown = LoadDiceFace(face);
  if (!shown.Error.isEmpty())
    ReportErrorLater(shown.Error);
  pbScene->SetPicture(shown.Picture);
  pbScene->SetAccessibleName(imDice, DiceName(face));
}

void TfQuib::StartDiceTimer() {
  if (!tiQuib->isActive())
    tiQuib->start();
}

void TfQuib::StopDiceTimer() {
  tiQuib->stop();
}

void TfQuib::SetStartButton(const std::string& caption, bool enabled) {
  btStart->setText(Text(caption));
  btStart->setEnabled(enabled);
}

void TfQuib::SetOptionsEnabled(bool enabled) {
  mOptions->menuAction()->setEnabled(enabled);
}

void TfQuib::ShowMark(int index) {
  if (index < 0 || index >= MarkCapacity)
    return;
  const TStrikeMark& mark = FGame->Marks()[index];
  if (mark.Cell < 0 || mark.Cell >= SumCellCount || !IsSlot(mark.Player))
    return;
  const QColor color = QColorOf(FGame->PlayerColors()[mark.Player]);
  const QString player = Text(FGame->PlayerNames()[mark.Player]);
  const TItem bar = MarkShapes[index];
  pbScene->Move(bar,
                pbScene->Item(SumTexts[mark.Cell]).Rect.topLeft() + QPoint(0, MarkTopOffset(mark.Player)));
  pbScene->SetPen(bar, ShadeWithContrast(color, QColorOf(CellColor), MarkMinContrast));
  pbScene->SetBrush(bar, color);
  pbScene->SetAccessibleName(bar, MarkName(player, SumCellValues[mark.Cell]));
  pbScene->SetVisible(bar, true);
  QString& struck = FStruckBy[mark.Cell];
  struck = struck.isEmpty() ? player : struck + QString::fromUtf8(WindowText::NameSeparator) + player;
  FMarksShown = std::max(FMarksShown, index + 1);
  DescribeCells();
  SayStrike(mark);
}

void TfQuib::HideMarks() {
  for (TItem bar : MarkShapes)
    pbScene->SetVisible(bar, false);
  for (QString& struck : FStruckBy)
    struck.clear();
  FMarksShown = 0;
  DescribeCells();
}

void TfQuib::ShowColorPicker(TColor color) {
  laColors->show();
  TColorBox* picker = ColorPicker();
  picker->show();
  const QSignalBlocker quiet(picker);
  picker->setCurrentIndex(TColorBox::IndexOf(color));
}

void TfQuib::HideColorPicker() {
  ReturnFromPicker();
  laColors->hide();
  if (cobColors)
    cobColors->hide();
}

void TfQuib::SetSwatchColor(int player, TColor color) {
  if (!IsSlot(player))
    return;
  pbScene->SetBrush(ColorShapes[player], QColorOf(color));
  pbScene->SetAccessibleDescription(ColorShapes[player], ColorDescription(color));
}

void TfQuib::ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) {
  OpenBox(Text(caption), Text(text), kind == mkWarning ? bkWarning : bkInformation);
}

void TfQuib::OpenBox(const QString& caption, const QString& text, TBoxKind kind) {
  ++FBoxesOpened;
  FBoxes->Open(this, caption, text, kind);
}
