// Construction of the main window: its panels, scale, model, observers and
// the connections of its controls to the handlers (fquibevents.cpp).
#include "fquib.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "access/menuaccessible.h"
#include "look/programicon.h"
#include "observers/keyboardguide.h"
#include "observers/narrator.h"
#include "observers/pawnreport.h"
#include "panels/boardpanel.h"
#include "panels/gamemenu.h"
#include "panels/playerpanel.h"
#include "panels/resultgrid.h"
#include "panels/turnpanel.h"
#include "scene/scaling.h"
#include "scene/sceneaccessible.h"
#include "tables/layout.h"
#include "widgets/nameedit.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

TfQuib::TfQuib(std::function<int(int)> random, std::unique_ptr<TBoxOpener> boxes,
               std::function<bool(const QUrl&)> help, QWidget* parent, double scale)
    : QMainWindow(parent),
      FHelpOpener(help ? std::move(help) : [](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      FBoxes(boxes ? std::move(boxes) : std::make_unique<TMessageBox>()),
      FLayoutScale(scale > 0 ? scale : 1) {
  InstallAccessibleScene();
  InstallAccessibleMenus();
  setObjectName(QStringLiteral("fQuib"));
  setWindowTitle(QString::fromUtf8(WindowText::WindowTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // main() sets the font for the whole program; the texts are measured once, in the font of the scale.
  if (const int size = ScaledLength(FontStyles[frDefault].PixelSize, FLayoutScale);
      font().pixelSize() != size) {
    QFont windowFont = font();
    windowFont.setPixelSize(size);
    setFont(windowFont);
  }

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  BuildLayout(client);
  FMenu = std::make_unique<TGameMenu>(menuBar());
  FAnnouncer = new TAnnouncer(client);
  tiQuib = new QTimer(this);
  tiQuib->setObjectName(QStringLiteral("tiQuib"));
  tiQuib->setInterval(DiceInterval);
  tiQuib->setTimerType(Qt::PreciseTimer);

  if (FLayoutScale == 1)
    setFixedSize(ClientWidth, ClientHeight + MenuBarHeight); // the window manager offers no other size
  else
    ScaleLayout();
  move(WindowLeft, WindowTop);
  FormCreate(std::move(random));
}

// The controls outlive the model while the window is taken apart: they must
// not report anything to it any more (a focused name box loses its focus).
TfQuib::~TfQuib() {
  tiQuib->stop();
  for (QObject* child : centralWidget()->children())
    child->disconnect(this);
}

// Set after the first frame is on the screen: the window system gets every
// size of the icon then, not before the window shows.
void TfQuib::SetProgramIcon() {
  const QIcon icon = ProgramIcon();
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon); // for the message boxes and the desktop
}

void TfQuib::SetLayoutScale(double scale) {
  if (!(scale > 0) || scale == FLayoutScale)
    return;
  FLayoutScale = scale;
  ScaleLayout();
}

// The window's font first: the captions, boxes and buttons take its size
// before the panels place them.
void TfQuib::ScaleLayout() {
  const double scale = FLayoutScale;
  QFont windowFont = font();
  windowFont.setPixelSize(ScaledLength(FontStyles[frDefault].PixelSize, scale));
  setFont(windowFont);
  FScene->SetScale(scale);
  FBoard->SetScale(scale);
  FPlayers->SetScale(scale);
  FTurn->SetScale(scale);
  FMenu->SetScale(scale, windowFont);
  const int height = ScaledLength(ClientHeight + MenuBarHeight, scale);
  FScene->setGeometry(0, 0, ScaledLength(ClientWidth, scale), height - ScaledLength(MenuBarHeight, scale));
  setFixedSize(ScaledLength(ClientWidth, scale), height);
}

void TfQuib::SetHelpOpener(std::function<void(const QUrl&)> opener) {
  FHelpOpener = [opener = std::move(opener)](const QUrl& url) {
    if (opener)
      opener(url);
    return true;
  };
}

// The scene's items in paint order: board, tiles, task texts, pawns,
// captions, swatches, cell squares, strike bars, cell values, die. The
// captions and the real controls of TextControls are made in its order by
// the panel each belongs to.
void TfQuib::BuildLayout(QWidget* client) {
  FScene = new TScene(client);
  FScene->SetScale(FLayoutScale); // before its items: each is measured once
  WatchScene(*FScene);
  FScene->setGeometry(0, 0, ClientWidth, ClientHeight);
  FBoard = std::make_unique<TBoardPanel>(*FScene);
  FPlayers = std::make_unique<TPlayerPanel>(client, *FScene, this,
                                            [this](int index) { FKeyboard->PickerActivated(index); });
  FTurn = std::make_unique<TTurnPanel>(client, *FScene);
  FGrid = std::make_unique<TResultGrid>(*FScene);
  FBoard->Build(client);
  for (const TControlEntry& entry : TextControls) {
    if (entry.Panel == pnBoard)
      FBoard->Add(client, entry);
    else if (entry.Panel == pnPlayers)
      FPlayers->Add(entry);
    else
      FTurn->Add(entry);
  }
  FPlayers->BuildRows();
  FGrid->Build();
  FTurn->BuildDice();
}

// Creates the model and its observers and deals the first board.
void TfQuib::FormCreate(std::function<int(int)> random) {
  FGame = random ? std::make_unique<TGame>(*this, std::move(random)) : std::make_unique<TGame>(*this);
  FNarrator = std::make_unique<TNarrator>(*FGame, *FGrid, *FScene, *FAnnouncer);
  FKeyboard = std::make_unique<TKeyboardGuide>(*FGame, *FScene, *FTurn, *FPlayers, *FGrid, *FAnnouncer,
                                               [this](int index) { cobColorsChange(index); });
  FPawnReport = new TPawnReport(*FGame, *this, *FAnnouncer);
  for (int p = 0; p < MaxPlayers; ++p)
    NamePlayer(p);
  ConnectEvents();
  SetFocusOrder();
  FMenu->NewGame()->trigger();
  FNarrator->DescribeCells();
}

// The pawn and the swatch of the slot speak its name; the swatch also its colour.
void TfQuib::NamePlayer(int player) {
  const QString name = QString::fromStdString(FGame->PlayerNames()[player]);
  FBoard->NamePawn(player, name);
  FPlayers->NameSwatch(player, name, FGame->PlayerColors()[player]);
}

void TfQuib::ConnectEvents() {
  connect(FTurn->StartButton(), &QPushButton::clicked, this, [this] { btStartClick(); });
  connect(FTurn->DiceButton(), &QPushButton::clicked, this, [this] { btDiceClick(); });
  connect(tiQuib, &QTimer::timeout, this, [this] { tiQuibTimer(); });
  connect(FScene, &TScene::clicked, this, [this](int cell) { stSumClick(cell); });
  connect(FScene, &TScene::pressed, this, [this](int slot) { shColorMouseDown(slot); });
  connect(FScene, &TScene::painted, this, &TfQuib::SetProgramIcon,
          Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  for (int p = 0; p < MaxPlayers; ++p)
    connect(FPlayers->NameBox(p), &TNameEdit::editingDone, this, [this, p] { edNameEditingDone(p); });
  ConnectMenu();
}

void TfQuib::ConnectMenu() {
  for (int p = 0; p < MaxPlayers; ++p)
    connect(FMenu->PlayerItems()[p], &QAction::triggered, this, [this, p] { mOptionsPlayersClick(p + 1); });
  connect(FMenu->NewGame(), &QAction::triggered, this, [this] { mGameNewClick(); });
  connect(FMenu->Exit(), &QAction::triggered, this, [this] { mGameExitClick(); });
  for (int r = 0; r < MistakeRuleCount; ++r)
    connect(FMenu->MistakeItems()[r], &QAction::triggered, this,
            [this, r] { mOptionsMistakeClick(TMistakeRule(r)); });
  for (int r = 0; r < ArrivalRuleCount; ++r)
    connect(FMenu->ArrivalItems()[r], &QAction::triggered, this,
            [this, r] { mOptionsArrivalClick(TArrivalRule(r)); });
  connect(FMenu->Help(), &QAction::triggered, this, [this] { mHelpHelpClick(); });
  connect(FMenu->About(), &QAction::triggered, this, [this] { mHelpAboutClick(); });
}

// Tab goes from Start through the name boxes (and the colour picker, once it
// is made) to the dice button, and while an assistive technology is active
// on to the scene's swatches and result cells.
void TfQuib::SetFocusOrder() {
  FPlayers->ChainTabs(FTurn->StartButton(), FTurn->DiceButton(), FScene);
  FTurn->StartButton()->setFocus();
}
