// The static controls and the menu of the main window, built from the tables
// in layout.h. Creation order is stacking order: board background, tiles,
// pawns, panels, cell squares, cell texts.
#include "accessible.h"
#include "colorbox.h"
#include "dicepicture.h"
#include "fquib.h"
#include "layout.h"
#include "nameedit.h"
#include "shape.h"
#include "statictext.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

struct TMenuEntry {
  const char* Name;
  const char* Caption;
};

constexpr TMenuEntry PlayerItemEntries[] = {
    {"mOptionsPlayers1", "1 Spiller"},
    {"mOptionsPlayers2", "2 Spiller"},
    {"mOptionsPlayers3", "3 Spiller"},
    {"mOptionsPlayers4", "4 Spiller"},
};
constexpr TMenuEntry MistakeItemEntries[] = {
    {"mOptionsMistake1", "2 Felder zréckréckelen"},
    {"mOptionsMistake2", "3 Felder zréckréckelen"},
    {"mOptionsMistake3", "Zréck op d'Feld vu virdrun"},
};
constexpr TMenuEntry ArrivalItemEntries[] = {
    {"mOptionsArrivalPass", "D'Zil passéieren däerfen"},
    {"mOptionsArrivalWait", "Genau Wierfelpunkten"},
};

QString Numbered(const char* prefix, int number) { return QString::fromUtf8(prefix) + QString::number(number); }

QFont FontOf(const QWidget* parent, TFontRole role) {
  const TFontStyle& entry = FontStyles[role];
  QFont font = parent->font();
  font.setPixelSize(entry.PixelSize);
  font.setBold(entry.Bold);
  font.setUnderline(entry.Underline);
  return font;
}

void Place(QWidget* widget, const QString& name, const TRect& rect) {
  widget->setObjectName(name);
  if (rect.Width == AutoSize) {
    widget->move(rect.Left, rect.Top);
    widget->adjustSize();
  } else {
    widget->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
  }
}

TShape* MakeShape(QWidget* client, TShapeKind kind, const QString& name, const TRect& rect, const QColor& brush) {
  auto* shape = new TShape(kind, client);
  shape->SetBrushColor(brush);
  Place(shape, name, rect);
  return shape;
}

QWidget* MakeTextControl(QWidget* client, const TControlEntry& entry) {
  const QString caption = QString::fromUtf8(entry.Caption);
  const Qt::Alignment align = (entry.Flags & cfCentred) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
  QWidget* widget = nullptr;
  switch (entry.Kind) {
  case ckLabel: {
    auto* label = new QLabel(caption, client);
    label->setTextFormat(Qt::PlainText);
    widget = label;
    break;
  }
  case ckStaticText: {
    auto* text = new TStaticText(client);
    text->setText(caption);
    widget = text;
    break;
  }
  case ckEdit: {
    auto* edit = new QLineEdit(caption, client);
    edit->setReadOnly(entry.Flags & cfReadOnly);
    edit->setFocusPolicy((entry.Flags & cfReadOnly) ? Qt::ClickFocus : Qt::StrongFocus);
    edit->setAlignment(align);
    widget = edit;
    break;
  }
  case ckButton: {
    auto* button = new QPushButton(caption, client);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    widget = button;
    break;
  }
  }
  widget->setFont(FontOf(client, entry.Font));
  Place(widget, QString::fromUtf8(entry.Name), entry.Rect);
  widget->setEnabled(!(entry.Flags & cfDisabled));
  widget->setVisible(!(entry.Flags & cfHidden));
  return widget;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromUtf8(name));
  return item;
}

template <std::size_t N>
void AddGroup(QMenu* menu, const TMenuEntry (&entries)[N], std::array<QAction*, N>& items, std::size_t checked) {
  for (std::size_t i = 0; i < N; ++i) {
    items[i] = AddItem(menu, entries[i].Name, entries[i].Caption);
    items[i]->setCheckable(true);
    items[i]->setChecked(i == checked);
  }
}

} // namespace

void TfQuib::BuildLayout(QWidget* client) {
  BuildBoard(client);
  BuildTextControls(client);
  BuildPlayerPanel(client);
  auto* dice = new TDicePicture(client);
  Place(dice, QStringLiteral("imDice"), DiceRect);
  dice->SetPicture(QImage(QStringLiteral(":/dicestart.jpg"), "jpg"));
  dice->setAccessibleName(DiceName(6)); // the start picture shows six
  BuildResultGrid(client);
}

void TfQuib::BuildBoard(QWidget* client) {
  MakeShape(client, skRectangle, QStringLiteral("Shape1"), BoardRect, QColor(0xC0, 0xC0, 0xC0));
  const QColor background = client->palette().color(QPalette::Window);
  for (int f = 0; f < FieldCount; ++f) {
    const bool plain = f == StartField || f == GoalField;
    MakeShape(client, skRoundSquare, Numbered("shField", f + 1), FieldRect(f), plain ? background : Qt::white);
  }
  for (int p = 0; p < MaxPlayers; ++p) {
    const TRect start = FieldRect(StartField);
    const TRect rect{start.Left + PawnOffsets[p].Dx, start.Top + PawnOffsets[p].Dy, PawnWidth, PawnHeight};
    TShape* pawn = MakeShape(client, skTriangle, Numbered("shPlayer", p + 1), rect, QColorOf(StartColors[p]));
    pawn->setVisible(p < 2);
  }
}

void TfQuib::BuildTextControls(QWidget* client) {
  for (const TControlEntry& entry : TextControls)
    MakeTextControl(client, entry);
}

void TfQuib::BuildPlayerPanel(QWidget* client) {
  for (int i = 0; i < MaxPlayers; ++i) {
    const int top = PanelRowTop(i);
    auto* number = new QLineEdit(QString::number(i + 1), client);
    number->setReadOnly(true);
    number->setFocusPolicy(Qt::ClickFocus);
    number->setAlignment(Qt::AlignCenter);
    Place(number, Numbered(PlayerColumn.Prefix, i + 1), {PlayerColumn.Left, top, PlayerColumn.Width, PanelRowHeight});
    auto* name = new TNameEdit(client);
    name->setText(Numbered("Spiller ", i + 1));
    name->setAccessibleName(Numbered("Numm vum Spiller ", i + 1));
    Place(name, Numbered(NameColumn.Prefix, i + 1), {NameColumn.Left, top, NameColumn.Width, PanelRowHeight});
    TShape* swatch = MakeShape(client, skRectangle, Numbered(SwatchColumn.Prefix, i + 1),
                               {SwatchColumn.Left, top, SwatchColumn.Width, PanelRowHeight}, QColorOf(StartColors[i]));
    for (QWidget* widget : {static_cast<QWidget*>(number), static_cast<QWidget*>(name), static_cast<QWidget*>(swatch)})
      widget->setVisible(i < 2);
  }
  auto* colors = new TColorBox(ColorItemHeight, client);
  Place(colors, QStringLiteral("cobColors"), ColorBoxRect);
  colors->hide();
}

void TfQuib::BuildResultGrid(QWidget* client) {
  for (int c = 0; c < SumCellCount; ++c)
    MakeShape(client, skRectangle, Numbered("shSum", c + 1), CellRect(c), Qt::white);
  for (int c = 0; c < SumCellCount; ++c) {
    auto* text = new TStaticText(client);
    text->setText(QString::number(SumCellValues[c]));
    text->setFont(FontOf(client, frCell));
    Place(text, Numbered("stSum", c + 1), CellRect(c));
  }
}

void TfQuib::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mMenu"));
  QMenu* game = bar->addMenu(QStringLiteral("Spill"));
  game->setObjectName(QStringLiteral("mGame"));
  mGameNew = AddItem(game, "mGameNew", "Neit Spill");
  mGameExit = AddItem(game, "mGameExit", "Verloossen");

  mOptions = bar->addMenu(QStringLiteral("Astellungen"));
  mOptions->setObjectName(QStringLiteral("mOptions"));
  QMenu* players = mOptions->addMenu(QStringLiteral("Spiller"));
  players->setObjectName(QStringLiteral("mOptionsPlayers"));
  AddGroup(players, PlayerItemEntries, PlayerItems, 1);
  QMenu* mistake = mOptions->addMenu(QStringLiteral("Rechefeeler"));
  mistake->setObjectName(QStringLiteral("mOptionsMistake"));
  AddGroup(mistake, MistakeItemEntries, MistakeItems, mrBackTwo);
  QMenu* arrival = mOptions->addMenu(QStringLiteral("Am Zil ukommen"));
  arrival->setObjectName(QStringLiteral("mOptionsArrival"));
  AddGroup(arrival, ArrivalItemEntries, ArrivalItems, arMayPass);

  QMenu* help = bar->addMenu(QString::fromUtf8("Hëllef"));
  help->setObjectName(QStringLiteral("mHelp"));
  mHelpHelp = AddItem(help, "mHelpHelp", "Hëllef");
  mHelpAbout = AddItem(help, "mHelpAbout", "Info");
}
