// The turn panel, built from layout.h.
#include "turnpanel.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "controls.h"
#include "look/contrast.h"
#include "look/diceface.h"
#include "look/dicepicture.h"
#include "scene/textrun.h"
#include "texts.h"
#include "widgets/colorbox.h"

#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPushButton>

#include <cstring>

void TTurnPanel::Add(const TControlEntry& entry) {
  const TBuiltControl built = BuildControl(FClient, FScene, FPlaces, entry);
  if (std::strcmp(entry.Name, "laPlayer") == 0)
    FRoundCaption = built.Caption;
  else if (std::strcmp(entry.Name, "btDice") == 0)
    btDice = static_cast<QPushButton*>(built.Control);
  else if (std::strcmp(entry.Name, "btStart") == 0)
    btStart = static_cast<QPushButton*>(built.Control);
  for (int s = 0; s < TurnStepCount; ++s) {
    if (std::strcmp(entry.Name, StepLabelNames[s]) == 0)
      FStepCaptions[s] = built.Caption;
    if (StepBoxNames[s] && std::strcmp(entry.Name, StepBoxNames[s]) == 0) {
      FStepBoxes[s] = static_cast<QLineEdit*>(built.Control);
      FStepBoxes[s]->setAccessibleName(FScene.Item(FStepCaptions[s]).Text); // the caption comes first
    }
  }
}

void TTurnPanel::SetScale(double scale) {
  FPlaces.SetScale(scale);
  FScale = scale;
  FGlyphsPrepared = false;
  if (FBoxesFitted)
    FitBoxes();
}

// The font a box's texts fit in may be one the window loads for nothing else:
// the empty boxes of a new window leave it unloaded.
void TTurnPanel::FitBoxes() {
  FBoxesFitted = true;
  for (QLineEdit* box : FStepBoxes)
    if (box)
      box->setFont(FittedFont(box, FClient->font(), FPlaces.LayoutOf(box)->Width, FScale));
}

void TTurnPanel::BuildDice() {
  TSceneItem dice = Shape(ikPicture, QStringLiteral("imDice"), DiceRect, QColorOf(DiceColor));
  dice.AccessibleName = DiceName(6); // the start picture shows six
  FDicePicture = FScene.Add(dice);
  FScene.SetPicture(StartPicture());
}

void TTurnPanel::SetRoundCaption(const QString& text) {
  FScene.SetText(FRoundCaption, text);
}

QColor TTurnPanel::StepPen(bool highlighted) const {
  const QPalette& look = FClient->window()->palette();
  return highlighted ? ShadeWithContrast(look.color(QPalette::Highlight), look.color(QPalette::Window),
                                         CaptionMinContrast)
                     : look.color(QPalette::WindowText);
}

void TTurnPanel::SetStepLook(TTurnStep step, bool highlighted, bool bold) {
  if (!IsStep(step))
    return;
  FScene.SetPen(FStepCaptions[step], StepPen(highlighted));
  FScene.SetFont(FStepCaptions[step], bold ? frBold : frDefault);
  FScene.SetAccessibleDescription(FStepCaptions[step], StepStateText(highlighted));
}

bool TTurnPanel::SetStepText(TTurnStep step, const QString& text) {
  if (!IsStep(step) || !FStepBoxes[step])
    return false;
  if (!FBoxesFitted && !text.isEmpty())
    FitBoxes();
  FStepBoxes[step]->setText(text);
  FStepBoxes[step]->setCursorPosition(0);
  FStepBoxes[step]->setAccessibleDescription(SpokenSum(text)); // "19 plus 8" for "19 + 8 = ?"
  return true;
}

void TTurnPanel::SetMoveBackVisible(bool visible) {
  FScene.SetVisible(FStepCaptions[tsMoveBack], visible);
  FStepBoxes[tsMoveBack]->setVisible(visible);
}

void TTurnPanel::SetDiceEnabled(bool enabled) {
  btDice->setEnabled(enabled);
}

QString TTurnPanel::ShowDiceFace(int face) {
  const TDiceFace shown = LoadDiceFace(face);
  FScene.SetPicture(shown.Picture);
  FScene.SetAccessibleName(FDicePicture, DiceName(face));
  return shown.Error;
}

void TTurnPanel::SetStartButton(const QString& caption, bool enabled) {
  btStart->setText(caption);
  btStart->setEnabled(enabled);
}

namespace {

// The fractions of a pixel a glyph is rasterized at, each kept apart.
constexpr std::array<qreal, 4> GlyphOffsets = {0, 0.25, 0.5, 0.75};

// Draws the text in the font at each of the offsets, on a picture just large enough.
void DrawAtOffsets(const QString& text, const QFont& font, const QWidget* device) {
  const TTextRun run(text, font, device);
  const QSize size = run.NeededSize(false) + QSize(1, 0);
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  for (qreal offset : GlyphOffsets)
    run.Draw(painter, QRectF(QPointF(offset, 0), QSizeF(size)), false);
}

} // namespace

// A roll's end highlights captions, turns some bold, and gives the boxes a
// task and a move: drawn here first, while nothing moves, their glyphs are
// rasterized before the roll's last tick shows them. A box's text lies
// wherever its letters before it end, so its glyphs are drawn at every
// fraction of a pixel they are kept at.
void TTurnPanel::PrepareGlyphs() {
  if (FGlyphsPrepared)
    return;
  FGlyphsPrepared = true;
  if (!FBoxesFitted)
    FitBoxes();
  for (TItem caption : FStepCaptions) // highlighted, and bold or not
    for (TFontRole font : {frDefault, frBold})
      FScene.PrepareLook(caption, font, StepPen(true));
  const QString shown =
      QStringLiteral("0123456789 +") + QString::fromUtf8(RuleText::TaskQuestion) +
      QString::fromUtf8(RuleText::Fields); // a task and a move; "1 Feld" has no other letter
  QList<QFont> drawn;
  for (const QLineEdit* box : FStepBoxes)
    if (box && !drawn.contains(box->font())) {
      drawn.append(box->font());
      DrawAtOffsets(shown, box->font(), box);
    }
}
