// The player panel, built from layout.h.
#include "playerpanel.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "access/nameaccessible.h"
#include "access/pickeraccessible.h"
#include "controls.h"
#include "scene/scaling.h"
#include "texts.h"
#include "widgets/colorbox.h"
#include "widgets/nameedit.h"
#include "widgets/panelcache.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

// No widget exists yet. Add must have brought "laColors" before the picker is shown or hidden,
// BuildRows must run before ChainTabs or any change to a row, and ChainTabs before the first
// ShowPicker, since MakePicker uses the tab neighbours it stores.
TPlayerPanel::TPlayerPanel(QWidget* client, TScene& scene, QObject* context, std::function<void(int)> picked)
    : FClient(client), FScene(scene), FContext(context), FPicked(std::move(picked)) {
  InstallAccessibleNames();
  InstallAccessiblePicker();
}

void TPlayerPanel::Add(const TControlEntry& entry) {
  const TBuiltControl built = BuildControl(FClient, FScene, FPlaces, entry);
  // Of the labels, BuildControl makes only this one a real widget, a QLabel, so the cast holds;
  // the headings live in the scene and return no control.
  if (QLatin1String(entry.Name) == QLatin1String("laColors"))
    FPickerCaption = static_cast<QLabel*>(built.Control);
}

void TPlayerPanel::BuildRows() {
  for (int i = 0; i < MaxPlayers; ++i) {
    const int top = PanelRowTop(i);
    auto* number = new QLineEdit(QString::number(i + 1), FClient);
    number->setReadOnly(true);
    // Tab passes over the number, but a click can still select its text.
    number->setFocusPolicy(Qt::ClickFocus);
    number->setAlignment(Qt::AlignCenter);
    number->setAccessibleName(QString::fromUtf8(WindowText::NumberBox).arg(i + 1));
    FPlaces.Place(number, Numbered(PlayerColumn.Prefix, i + 1),
                  {PlayerColumn.Left, top, PlayerColumn.Width, PanelRowHeight});
    auto* name = new TNameEdit(FClient);
    TPanelCacheStyle::Install(number); // every row alike: each look drawn once
    TPanelCacheStyle::Install(name);
    name->setText(QString::fromUtf8(InitialNames[i]));
    name->setAccessibleName(QString::fromUtf8(WindowText::NameBox).arg(i + 1));
    FPlaces.Place(name, Numbered(NameColumn.Prefix, i + 1),
                  {NameColumn.Left, top, NameColumn.Width, PanelRowHeight});
    TSceneItem swatch =
        Shape(ikRectangle, Numbered(SwatchColumn.Prefix, i + 1),
              {SwatchColumn.Left, top, SwatchColumn.Width, PanelRowHeight}, QColorOf(InitialColors[i]));
    // Shape makes a plain graphic; a swatch can be pressed, so it is announced as a button.
    swatch.Access = iaButton;
    swatch.Reaction = irPress;
    // The tag is the slot counted from 0, though the item's name counts from 1: slot 0 has the
    // name ending in 1.
    swatch.Tag = i;
    swatch.Visible = i < InitialPlayerCount;
    ColorShapes[i] = FScene.Add(swatch);
    // Every slot is built once with its starting name and colour, so ShowPlayer only has to fill
    // and reveal a row.
    if (i >= InitialPlayerCount) {
      number->hide();
      name->hide();
    }
    PlayerEdits[i] = number;
    NameEdits[i] = name;
  }
}

// Each call puts its second widget right after its first, so the pairs are set from front to back.
// Hidden name boxes stay in the chain, as Qt skips them when Tab is pressed.
void TPlayerPanel::ChainTabs(QWidget* first, QWidget* next, QWidget* last) {
  QWidget* previous = first;
  for (TNameEdit* name : NameEdits) {
    QWidget::setTabOrder(previous, name);
    previous = name;
  }
  QWidget::setTabOrder(previous, next);
  QWidget::setTabOrder(next, last);
  FTabNext = next;
  FTabLast = last;
}

void TPlayerPanel::SetScale(double scale) {
  FPlaces.SetScale(scale);
  // A picker not made yet needs nothing here: MakePicker reads the current scale from FPlaces.
  if (cobColors)
    cobColors->SetItemHeight(ScaledLength(ColorItemHeight, scale));
}

bool TPlayerPanel::IsSwatch(TItem item) const {
  return std::find(ColorShapes.begin(), ColorShapes.end(), item) != ColorShapes.end();
}

void TPlayerPanel::ShowPlayer(int player, bool active, const QString& name, TColor color) {
  if (!IsSlot(player))
    return;
  // For an inactive slot the name and colour passed in are ignored, and the hidden row keeps its
  // old ones.
  if (active) {
    NameEdits[player]->setText(name);
    FScene.SetBrush(ColorShapes[player], QColorOf(color));
    NameSwatch(player, name, color);
  }
  PlayerEdits[player]->setVisible(active);
  NameEdits[player]->setVisible(active);
  FScene.SetVisible(ColorShapes[player], active);
}

void TPlayerPanel::NameSwatch(int player, const QString& name, TColor color) {
  FScene.SetAccessibleName(ColorShapes[player], SwatchName(name));
  FScene.SetAccessibleDescription(ColorShapes[player], ColorDescription(color));
}

void TPlayerPanel::SetNameLocked(int player, bool locked) {
  if (!IsSlot(player))
    return;
  NameEdits[player]->setReadOnly(locked);
  // A locked box leaves the Tab order but still takes focus by a click.
  NameEdits[player]->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void TPlayerPanel::SetNameHighlight(int player, bool on) {
  if (!IsSlot(player))
    return;
  // Starting from the window's palette each time means that switching off needs no memory of the
  // earlier look.
  QPalette look = FClient->window()->palette();
  if (on)
    look.setColor(QPalette::Base, look.color(QPalette::Highlight));
  NameEdits[player]->setPalette(look);
  NameEdits[player]->setAccessibleDescription(TurnStateText(on));
}

void TPlayerPanel::SetSwatchColor(int player, TColor color) {
  if (!IsSlot(player))
    return;
  FScene.SetBrush(ColorShapes[player], QColorOf(color));
  FScene.SetAccessibleDescription(ColorShapes[player], ColorDescription(color));
}

void TPlayerPanel::ShowPicker(TColor color) {
  FPickerCaption->show();
  TColorBox* picker = MakePicker();
  picker->show();
  // Setting the index would emit currentIndexChanged; the blocker holds it back until the method
  // returns.
  const QSignalBlocker quiet(picker);
  picker->setCurrentIndex(TColorBox::IndexOf(color));
}

void TPlayerPanel::HidePicker() {
  FPickerCaption->hide();
  if (cobColors)
    cobColors->hide();
}

// The picker is hidden until a player first chooses a colour, and many games
// never show it: it is made then, and stays.
TColorBox* TPlayerPanel::MakePicker() {
  // Returning early also keeps the connection below single; a second one would report each choice
  // twice.
  if (cobColors)
    return cobColors;
  cobColors = new TColorBox(ScaledLength(ColorItemHeight, FPlaces.Scale()), ShownColorNames(),
                            SpokenColorNames(), FClient);
  // From here on FPlaces moves and sizes the picker with the other controls at each SetScale.
  FPlaces.Place(cobColors, QStringLiteral("cobColors"), ColorBoxRect);
  FPickerCaption->setBuddy(cobColors);
  QObject::connect(cobColors, &QComboBox::activated, FContext, FPicked);
  // The chain ran from the last name box to FTabNext and FTabLast; the picker is put in between,
  // and the pairs after it are set again to keep their order.
  QWidget::setTabOrder(NameEdits.back(), cobColors);
  QWidget::setTabOrder(cobColors, FTabNext);
  QWidget::setTabOrder(FTabNext, FTabLast);
  return cobColors;
}
