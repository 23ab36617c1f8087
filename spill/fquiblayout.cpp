// The scene, the real controls and the menu of the main window, built from
// the tables in layout.h.
#include "access/accessible.h"
#include "fquib.h"
#include "look/dicepicture.h"
#include "scene/scene.h"
#include "tables/layout.h"
#include "texts.h"
#include "widgets/colorbox.h"
#include "widgets/menubarstyle.h"
#include "widgets/nameedit.h"
#include "widgets/panelcache.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The object names of the menu's groups of items; their captions are in
// windowtexts.h.
constexpr auto PlayerItemNames = std::to_array<const char*>(
    {"mOptionsPlayers1", "mOptionsPlayers2", "mOptionsPlayers3", "mOptionsPlayers4"});
constexpr auto MistakeItemNames =
    std::to_array<const char*>({"mOptionsMistake1", "mOptionsMistake2", "mOptionsMistake3"});
constexpr auto ArrivalItemNames = std::to_array<const char*>({"mOptionsArrivalPass", "mOptionsArrivalWait"});
// AddGroup deduces one N from names, captions and items together, so a count changed in only one
// table would stop there as a failed template deduction; these asserts name the table that has to
// grow.
static_assert(PlayerItemNames.size() == MaxPlayers,
              "PlayerItemNames (spill/fquiblayout.cpp) needs a menu item for each player count");
static_assert(MistakeItemNames.size() == MistakeRuleCount,
              "MistakeItemNames (spill/fquiblayout.cpp) needs a menu item for each mistake rule");
static_assert(ArrivalItemNames.size() == ArrivalRuleCount,
              "ArrivalItemNames (spill/fquiblayout.cpp) needs a menu item for each arrival rule");

// Callers pass a zero-based index plus one, so object names count from 1 while arrays and tags
// count from 0: field 0 becomes shField1.
QString Numbered(const char* prefix, int number) {
  return QString::fromUtf8(prefix) + QString::number(number);
}

// A rectangle whose width is AutoSize gives only a position; its height is ignored and the widget
// takes its size hint. The text must therefore be set before the call, or the hint is measured
// without it.
void Place(QWidget* widget, const QString& name, const TRect& rect) {
  widget->setObjectName(name);
  if (rect.Width == AutoSize) {
    widget->move(rect.Left, rect.Top);
    widget->adjustSize();
  } else {
    widget->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
  }
}

QRect QRectOf(const TRect& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}

// Returns the item by value and not yet in the scene, so that the caller can still change its
// access, visibility, reaction or tag before adding it.
TSceneItem Shape(TItemKind kind, const QString& name, const TRect& rect, const QColor& brush) {
  TSceneItem item;
  item.Kind = kind;
  item.Name = name;
  item.Rect = QRectOf(rect);
  item.Brush = brush;
  item.Access = iaGraphic;
  return item;
}

// The scene's counterpart of MakeTextControl: the same table entry becomes a painted text instead
// of a widget. Only the centred and hidden flags are read here; read-only and disabled have no
// effect on a caption.
TSceneItem Caption(const TControlEntry& entry, const QColor& color) {
  TSceneItem item;
  item.Kind = ikText;
  item.Name = QString::fromUtf8(entry.Name);
  item.AutoSized = entry.Rect.Width == AutoSize;
  // AutoSize is a marker, not a length, so it must not reach the scene as a width: such an item
  // gets an empty rectangle at its position, and the AutoSized flag says that its size is still to
  // be found.
  item.Rect = item.AutoSized ? QRect(entry.Rect.Left, entry.Rect.Top, 0, 0) : QRectOf(entry.Rect);
  item.Pen = color;
  item.Text = QString::fromUtf8(entry.Caption);
  item.Font = entry.Font;
  item.Centred = entry.Flags & cfCentred;
  item.Visible = !(entry.Flags & cfHidden);
  item.Access = iaText;
  return item;
}

// A real control with text: an edit box, a button, or the picker's caption.
QWidget* MakeTextControl(QWidget* client, const TControlEntry& entry) {
  const QString caption = QString::fromUtf8(entry.Caption);
  QWidget* widget = nullptr;
  switch (entry.Kind) {
  case ckEdit: {
    auto* edit = new QLineEdit(caption, client);
    edit->setReadOnly(entry.Flags & cfReadOnly);
    if (entry.Flags & cfReadOnly) // repainted with each text the rules give it
      TPanelCacheStyle::Install(edit);
    // A read-only box is passed over by Tab but can still be clicked, for instance to select and
    // copy its text.
    edit->setFocusPolicy((entry.Flags & cfReadOnly) ? Qt::ClickFocus : Qt::StrongFocus);
    // The conditional binds more loosely than the bar, so the second choice is left and vertically
    // centred together; AlignCenter already covers both directions.
    edit->setAlignment((entry.Flags & cfCentred) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    widget = edit;
    break;
  }
  case ckButton: {
    auto* button = new QPushButton(caption, client);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    widget = button;
    break;
  }
  default: {
    auto* label = new QLabel(caption, client);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    widget = label;
    break;
  }
  }
  // Placed only now, when the caption is in the widget, because an auto-sized entry is measured
  // from it.
  Place(widget, QString::fromUtf8(entry.Name), entry.Rect);
  widget->setEnabled(!(entry.Flags & cfDisabled));
  // An explicit hide also lasts when the parent is shown later; a child that was never hidden
  // would appear together with the window.
  if (entry.Flags & cfHidden)
    widget->hide();
  return widget;
}

// The menu owns the action; the returned pointer is only borrowed and lives as long as the menu
// does.
QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromUtf8(name));
  return item;
}

// Fills one submenu and ticks the item at the zero-based index checked. No QActionGroup is made
// here, so nothing in this function keeps the ticks exclusive afterwards; the window's click
// handlers ask the menu panel to set the tick for the chosen item.
template <std::size_t N>
void AddGroup(QMenu* menu, const std::array<const char*, N>& names,
              const std::array<const char*, N>& captions, std::array<QAction*, N>& items,
              std::size_t checked) {
  for (std::size_t i = 0; i < N; ++i) {
    items[i] = AddItem(menu, names[i], captions[i]);
    items[i]->setCheckable(true);
    items[i]->setChecked(i == checked);
  }
}

} // namespace

// The scene's items in paint order: board, tiles, task texts, pawns,
// captions, swatches, cell squares, strike bars, cell values, die.
void TfQuib::BuildLayout(QWidget* client) {
  // The scene has to exist before the builders below run, since each of them adds items to it.
  // Their order matters too: items added later are painted over earlier ones, which is why the die
  // comes last.
  pbScene = new TScene(client);
  WatchScene(*pbScene);
  pbScene->setGeometry(0, 0, ClientWidth, ClientHeight);
  BuildBoard(client);
  BuildTextControls(client);
  BuildPlayerPanel(client);
  BuildResultGrid(client);
  TSceneItem dice = Shape(ikPicture, QStringLiteral("imDice"), DiceRect, QColorOf(DiceColor));
  dice.AccessibleName = DiceName(6); // the start picture shows six
  imDice = pbScene->Add(dice);
  pbScene->SetPicture(StartPicture());
}

void TfQuib::BuildBoard(QWidget* client) {
  TSceneItem board = Shape(ikRectangle, QStringLiteral("Shape1"), BoardRect, QColorOf(BoardColor));
  board.Access = iaNone;
  pbScene->Add(board);
  const QColor background = client->palette().color(QPalette::Window);
  for (int f = 0; f < FieldCount; ++f) {
    // The start and goal fields take the window's own background colour, so they do not look like
    // task tiles.
    const bool plain = f == StartField || f == GoalField;
    FieldShapes[f] = pbScene->Add(Shape(ikRoundSquare, Numbered("shField", f + 1), FieldRect(f),
                                        plain ? background : QColorOf(TileColor)));
  }
  // The pawns stand over the task texts, so that no letter takes anything of a
  // pawn; the letters they leave free are drawn as on a bare tile.
  const QColor text = client->palette().color(QPalette::WindowText);
  // A loop of its own, not part of the tile loop, so that every task text lies above every tile.
  // The items start without text; captions are set later, field by field.
  for (int f = 0; f < FieldCount; ++f) {
    TSceneItem task;
    task.Kind = ikText;
    task.Name = Numbered("TaskText", f + 1);
    task.Rect = QRectOf(TaskTextRect(f));
    task.Pen = text;
    task.Centred = true;
    task.Access = iaText;
    TaskTexts[f] = pbScene->Add(task);
  }
  // All four pawns are made at once and those beyond the initial player count start hidden, so a
  // later change of the count only has to show or hide them. Each has its own offset from the
  // start field's corner, which lets several pawns share one tile.
  for (int p = 0; p < MaxPlayers; ++p) {
    const TRect start = FieldRect(StartField);
    const TRect rect{start.Left + PawnOffsets[p].Dx, start.Top + PawnOffsets[p].Dy, PawnWidth, PawnHeight};
    TSceneItem pawn = Shape(ikTriangle, Numbered("shPlayer", p + 1), rect, QColorOf(InitialColors[p]));
    pawn.Visible = p < InitialPlayerCount;
    PawnShapes[p] = pbScene->Add(pawn);
  }
}

// Captions go into the scene; edit boxes and buttons are real controls.
void TfQuib::BuildTextControls(QWidget* client) {
  const QColor text = client->palette().color(QPalette::WindowText);
  for (const TControlEntry& entry : TextControls) {
    const QString name = QString::fromUtf8(entry.Name);
    // laColors is the one label made as a real widget, because ColorPicker later makes the picker
    // its buddy, and only a QLabel can have one.
    if (entry.Kind == ckLabel && name != QLatin1String("laColors")) {
      const TItem caption = pbScene->Add(Caption(entry, text));
      if (name == QLatin1String("laPlayer"))
        laPlayer = caption;
      // Keeps the handles of the step captions by matching names, so a step label renamed in
      // TextControls must be renamed in StepLabelNames as well, or its slot is never filled.
      // Labels that match nothing are simply drawn.
      for (int s = 0; s < TurnStepCount; ++s)
        if (name == QLatin1String(StepLabelNames[s]))
          StepLabels[s] = caption;
    } else if (entry.Kind == ckStaticText) {
      pbScene->Add(Caption(entry, text));
    } else {
      // Edit boxes, buttons and laColors end up here. The pointer is not kept: the client owns the
      // widget, and the object name given by Place identifies it.
      MakeTextControl(client, entry);
    }
  }
}

// Each row mixes two real edit boxes with a swatch that is a scene item. Rows beyond the initial
// player count are built too, but hidden: the boxes by hide, the swatch by its Visible flag.
void TfQuib::BuildPlayerPanel(QWidget* client) {
  for (int i = 0; i < MaxPlayers; ++i) {
    const int top = PanelRowTop(i);
    auto* number = new QLineEdit(QString::number(i + 1), client);
    number->setReadOnly(true);
    number->setFocusPolicy(Qt::ClickFocus);
    number->setAlignment(Qt::AlignCenter);
    Place(number, Numbered(PlayerColumn.Prefix, i + 1),
          {PlayerColumn.Left, top, PlayerColumn.Width, PanelRowHeight});
    auto* name = new TNameEdit(client);
    name->setText(QString::fromUtf8(InitialNames[i]));
    name->setAccessibleName(QString::fromUtf8(WindowText::NameBox).arg(i + 1));
    Place(name, Numbered(NameColumn.Prefix, i + 1), {NameColumn.Left, top, NameColumn.Width, PanelRowHeight});
    TSceneItem swatch =
        Shape(ikRectangle, Numbered(SwatchColumn.Prefix, i + 1),
              {SwatchColumn.Left, top, SwatchColumn.Width, PanelRowHeight}, QColorOf(InitialColors[i]));
    swatch.Access = iaButton;
    swatch.Reaction = irPress;
    // The tag is the zero-based player, unlike the object name: the first row's swatch ends in 1
    // but carries tag 0.
    swatch.Tag = i;
    swatch.Visible = i < InitialPlayerCount;
    ColorShapes[i] = pbScene->Add(swatch);
    if (i >= InitialPlayerCount) {
      number->hide();
      name->hide();
    }
  }
}

// The picker is hidden until a player first chooses a colour, and many games
// never show it: it is made then, and stays.
TColorBox* TfQuib::ColorPicker() {
  if (cobColors)
    return cobColors;
  // Made while the window may already be on the screen, and Qt leaves a child added to a visible
  // parent hidden until it is shown explicitly. The central widget must be set by then, as it
  // becomes the parent.
  cobColors = new TColorBox(ColorItemHeight, ShownColorNames(), SpokenColorNames(), centralWidget());
  Place(cobColors, QStringLiteral("cobColors"), ColorBoxRect);
  laColors->setBuddy(cobColors);
  // QComboBox emits activated only for a choice by the user, also when the same entry is picked
  // again, so setting the current colour from code does not count as choosing one.
  connect(cobColors, &QComboBox::activated, this, &TfQuib::PickerActivated);
  // setTabOrder moves its second widget to just behind the first, so the chain must be linked from
  // front to back: last name box, picker, dice button, scene. In another order a later call would
  // pull a widget away from its successor.
  setTabOrder(NameEdits.back(), cobColors);
  setTabOrder(cobColors, btDice);
  setTabOrder(btDice, pbScene);
  return cobColors;
}

void TfQuib::BuildResultGrid(QWidget*) {
  for (int c = 0; c < SumCellCount; ++c) {
    TSceneItem square = Shape(ikRectangle, Numbered("shSum", c + 1), CellRect(c), QColorOf(CellColor));
    square.Access = iaNone;
    pbScene->Add(square);
  }
  // The bars are added between the squares and the values, so a strike covers the cell's colour
  // but not its number. They wait hidden at the origin, and a bar's index is that of the mark it
  // will show.
  for (int m = 0; m < MarkCapacity; ++m) {
    TSceneItem bar =
        Shape(ikRectangle, Numbered("MarkShape", m + 1), {0, 0, MarkWidth, MarkHeight}, QColorOf(CellColor));
    bar.Visible = false;
    MarkShapes[m] = pbScene->Add(bar);
  }
  for (int c = 0; c < SumCellCount; ++c) {
    TSceneItem cell;
    cell.Kind = ikText;
    cell.Name = Numbered("stSum", c + 1);
    cell.Rect = QRectOf(CellRect(c));
    cell.Pen = pbScene->palette().color(QPalette::WindowText);
    cell.Text = QString::number(SumCellValues[c]);
    cell.Font = frCell;
    cell.Centred = true;
    // The value, not the square beneath it, stands for the cell to assistive technology and takes
    // the click; the square has no access role, so a cell is not met twice.
    cell.Access = iaButton;
    cell.Reaction = irClick;
    cell.Tag = c;
    SumTexts[c] = pbScene->Add(cell);
  }
}

void TfQuib::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mMenu"));
  TMenuBarStyle::Install(bar, MenuBarHeight);
  QMenu* game = bar->addMenu(QString::fromUtf8(WindowText::GameMenu));
  game->setObjectName(QStringLiteral("mGame"));
  mGameNew = AddItem(game, "mGameNew", WindowText::NewGame);
  mGameExit = AddItem(game, "mGameExit", WindowText::Exit);

  mOptions = bar->addMenu(QString::fromUtf8(WindowText::OptionsMenu));
  mOptions->setObjectName(QStringLiteral("mOptions"));
  QMenu* players = mOptions->addMenu(QString::fromUtf8(WindowText::Players));
  players->setObjectName(QStringLiteral("mOptionsPlayers"));
  // The index is zero-based: a start with two players passes 1 and ticks mOptionsPlayers2.
  AddGroup(players, PlayerItemNames, WindowText::PlayerCountItems, PlayerItems, InitialPlayerCount - 1);
  QMenu* mistake = mOptions->addMenu(QString::fromUtf8(WindowText::MistakeMenu));
  mistake->setObjectName(QStringLiteral("mOptionsMistake"));
  // The rule's value serves directly as the index, so the item names and captions must stand in
  // the order of the rule's values; the arrival group below relies on the same.
  AddGroup(mistake, MistakeItemNames, WindowText::MistakeItems, MistakeItems, InitialMistakeRule);
  QMenu* arrival = mOptions->addMenu(QString::fromUtf8(WindowText::ArrivalMenu));
  arrival->setObjectName(QStringLiteral("mOptionsArrival"));
  AddGroup(arrival, ArrivalItemNames, WindowText::ArrivalItems, ArrivalItems, InitialArrivalRule);

  QMenu* help = bar->addMenu(QString::fromUtf8(WindowText::HelpMenu));
  help->setObjectName(QStringLiteral("mHelp"));
  mHelpHelp = AddItem(help, "mHelpHelp", WindowText::HelpMenu);
  mHelpAbout = AddItem(help, "mHelpAbout", WindowText::About);
}
