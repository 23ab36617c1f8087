// The board, built from layout.h.
#include "boardpanel.h"

#include "access/accessible.h"
#include "controls.h"
#include "widgets/colorbox.h"

#include <QWidget>

// Fills FieldShapes, TaskTexts and PawnShapes with the items the scene hands back; the other
// methods reach tiles, texts and pawns through these, so this must run before them.
void TBoardPanel::Build(const QWidget* client) {
  TSceneItem board = Shape(ikRectangle, QStringLiteral("Shape1"), BoardRect, QColorOf(BoardColor));
  board.Access = iaNone;
  FScene.Add(board);
  // The start and goal fields take the window's own colour, for the tile and for the ring round
  // its text alike.
  const QColor background = client->palette().color(QPalette::Window);
  for (int f = 0; f < FieldCount; ++f) {
    const bool plain = f == StartField || f == GoalField;
    FieldShapes[f] = FScene.Add(Shape(ikRoundSquare, Numbered("shField", f + 1), FieldRect(f),
                                      plain ? background : QColorOf(TileColor)));
  }
  // The task texts come before the pawns, but are drawn over them, each
  // letter ringed in its tile's colour: every letter keeps its shape as on a
  // bare tile, every pawn all of itself beyond the rings.
  const QColor text = client->palette().color(QPalette::WindowText);
  for (int f = 0; f < FieldCount; ++f) {
    const bool plain = f == StartField || f == GoalField;
    TSceneItem task;
    task.Kind = ikText;
    task.Name = Numbered("TaskText", f + 1);
    task.Rect = QRectOf(TaskTextRect(f));
    task.Pen = text;
    task.Halo = plain ? background : QColorOf(TileColor);
    task.Centred = true; // not perceived: its tile says the task
    TaskTexts[f] = FScene.Add(task);
  }
  for (int p = 0; p < MaxPlayers; ++p) {
    const TRect start = FieldRect(StartField);
    const TRect rect{start.Left + PawnOffsets[p].Dx, start.Top + PawnOffsets[p].Dy, PawnWidth, PawnHeight};
    TSceneItem pawn = Shape(ikTriangle, Numbered("shPlayer", p + 1), rect, QColorOf(InitialColors[p]));
    // Every possible player gets a pawn here, the surplus ones hidden, so that ShowPawn only has
    // to switch visibility.
    pawn.Visible = p < InitialPlayerCount;
    PawnShapes[p] = FScene.Add(pawn);
  }
}

void TBoardPanel::Add(QWidget* client, const TControlEntry& entry) {
  BuildControl(client, FScene, FPlaces, entry);
}

// The text goes to two items: the task text shows it, and the tile carries it in its accessible
// name.
void TBoardPanel::SetFieldCaption(int field, const QString& text) {
  if (!IsField(field))
    return;
  FScene.SetText(TaskTexts[field], text);
  FScene.SetAccessibleName(FieldShapes[field], FieldName(field, text));
}

// True only when the pawn's position changed; an invalid player or field, or a pawn already in
// place, gives false.
bool TBoardPanel::PlacePawn(int player, int field) {
  if (!IsSlot(player) || !IsField(field))
    return false;
  const QPoint tile = FScene.Item(FieldShapes[field]).Rect.topLeft();
  // Read before the move, since the result compares the old place with the new one.
  const QPoint from = FScene.Item(PawnShapes[player]).Rect.topLeft();
  const QPoint to = tile + QPoint(PawnOffsets[player].Dx, PawnOffsets[player].Dy);
  FScene.Move(PawnShapes[player], to);
  FScene.SetAccessibleDescription(PawnShapes[player], FieldTitle(field));
  return to != from;
}

// A pawn that is switched off keeps its last colour and name; both are set before an active one is
// made visible.
void TBoardPanel::ShowPawn(int player, bool active, const QColor& color, const QString& name) {
  if (!IsSlot(player))
    return;
  if (active) {
    FScene.SetBrush(PawnShapes[player], color);
    NamePawn(player, name);
  }
  FScene.SetVisible(PawnShapes[player], active);
}

// Does not check the slot itself: ShowPawn has done so before it calls, and other callers must
// pass a valid player.
void TBoardPanel::NamePawn(int player, const QString& name) {
  FScene.SetAccessibleName(PawnShapes[player], PawnName(name));
}
