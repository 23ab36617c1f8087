// Construction of the main window and its event handlers.
#include "fquib.h"

#include "access/accessible.h"
#include "access/announcer.h"
#include "access/menuaccessible.h"
#include "iconpixels.h"
#include "look/dicepicture.h"
#include "scene/scene.h"
#include "tables/layout.h"
#include "widgets/colorbox.h"
#include "widgets/messagebox.h"
#include "widgets/nameedit.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace {

// The window's icon in the sizes a title bar or task bar draws it, from the
// pixel tables made at build time: decoding pictures would cost more than the
// rest of the work after the first frame. The window hands every size to the
// window system, so it gets the icon only after its first frame; the larger
// sizes for launchers come from the installed icon theme.
QIcon ProgramIcon() {
  QIcon icon;
  for (const TIconPixels& table : IconPixels)
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(table.Pixels), table.Size,
                                             table.Size, table.Size * 4, QImage::Format_ARGB32)));
  return icon;
}

template <class T> T* Child(QWidget* client, const QString& name) {
  return client->findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

template <class T, std::size_t N>
void Gather(QWidget* client, std::array<T*, N>& controls, const char* prefix) {
  for (std::size_t i = 0; i < N; ++i)
    controls[i] = Child<T>(client, QString::fromUtf8(prefix) + QString::number(i + 1));
}

template <std::size_t N> void SetMarks(const std::array<QAction*, N>& items, std::size_t chosen) {
  for (std::size_t i = 0; i < N; ++i)
    items[i]->setChecked(i == chosen);
}

} // namespace

TfQuib::TfQuib(std::function<int(int)> random, std::unique_ptr<TBoxOpener> boxes, QWidget* parent)
    : QMainWindow(parent), FHelpOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      FBoxes(boxes ? std::move(boxes) : std::make_unique<TMessageBox>()) {
  InstallAccessibleScene();
  InstallAccessibleMenus();
  setObjectName(QStringLiteral("fQuib"));
  setWindowTitle(QString::fromUtf8(WindowText::WindowTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  if (font().pixelSize() != FontStyles[frDefault].PixelSize) { // main() sets it for the whole program
    QFont windowFont = font();
    windowFont.setPixelSize(FontStyles[frDefault].PixelSize);
    setFont(windowFont);
  }

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  BuildLayout(client);
  BuildMenu();
  BuildKeyboard();
  FAnnouncer = new TAnnouncer(client);
  tiQuib = new QTimer(this);
  tiQuib->setObjectName(QStringLiteral("tiQuib"));
  tiQuib->setInterval(DiceInterval);
  tiQuib->setTimerType(Qt::PreciseTimer);

  resize(ClientWidth, ClientHeight + MenuBarHeight);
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

void TfQuib::SetProgramIcon() {
  const QIcon icon = ProgramIcon();
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon); // for the message boxes and the desktop
}

void TfQuib::SetHelpOpener(std::function<void(const QUrl&)> opener) {
  FHelpOpener = std::move(opener);
}

// Gathers the repeated controls, creates the model and deals the first board.
// The task texts and strike bars are items of the scene, made with it.
void TfQuib::FormCreate(std::function<int(int)> random) {
  GatherControls();
  FGame = random ? std::make_unique<TGame>(*this, std::move(random)) : std::make_unique<TGame>(*this);
  for (int p = 0; p < MaxPlayers; ++p)
    NamePlayer(p);
  ConnectEvents();
  SetFocusOrder();
  mGameNew->trigger();
  DescribeCells();
}

void TfQuib::GatherControls() {
  QWidget* client = centralWidget();
  Gather(client, PlayerEdits, "edPlayer");
  Gather(client, NameEdits, "edName");
  for (std::size_t s = 0; s < StepBoxNames.size(); ++s) {
    StepBoxes[s] = StepBoxNames[s] ? Child<QLineEdit>(client, QString::fromUtf8(StepBoxNames[s])) : nullptr;
    if (StepBoxes[s]) // the box is named by its step's caption
      StepBoxes[s]->setAccessibleName(pbScene->Item(StepLabels[s]).Text);
  }
  laColors = Child<QLabel>(client, QStringLiteral("laColors"));
  btDice = Child<QPushButton>(client, QStringLiteral("btDice"));
  btStart = Child<QPushButton>(client, QStringLiteral("btStart"));
}

void TfQuib::ConnectEvents() {
  connect(btStart, &QPushButton::clicked, this, [this] { btStartClick(); });
  connect(btDice, &QPushButton::clicked, this, [this] { btDiceClick(); });
  connect(tiQuib, &QTimer::timeout, this, [this] { tiQuibTimer(); });
  connect(pbScene, &TScene::clicked, this, [this](int cell) { stSumClick(cell); });
  connect(pbScene, &TScene::pressed, this, [this](int slot) { shColorMouseDown(slot); });
  connect(pbScene, &TScene::painted, this, &TfQuib::SetProgramIcon,
          Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  for (int p = 0; p < MaxPlayers; ++p) {
    connect(NameEdits[p], &TNameEdit::editingDone, this, [this, p] { edNameEditingDone(p); });
    connect(PlayerItems[p], &QAction::triggered, this, [this, p] { mOptionsPlayersClick(p + 1); });
  }
  connect(mGameNew, &QAction::triggered, this, [this] { mGameNewClick(); });
  connect(mGameExit, &QAction::triggered, this, [this] { mGameExitClick(); });
  for (int r = 0; r < static_cast<int>(MistakeItems.size()); ++r)
    connect(MistakeItems[r], &QAction::triggered, this, [this, r] { mOptionsMistakeClick(TMistakeRule(r)); });
  for (int r = 0; r < static_cast<int>(ArrivalItems.size()); ++r)
    connect(ArrivalItems[r], &QAction::triggered, this, [this, r] { mOptionsArrivalClick(TArrivalRule(r)); });
  connect(mHelpHelp, &QAction::triggered, this, [this] { mHelpHelpClick(); });
  connect(mHelpAbout, &QAction::triggered, this, [this] { mHelpAboutClick(); });
}

// Tab goes from Start through the name boxes (and the colour picker, once it
// is made) to the dice button, and while an assistive technology is active
// on to the scene's swatches and result cells.
void TfQuib::SetFocusOrder() {
  QWidget* previous = btStart;
  for (TNameEdit* name : NameEdits) {
    setTabOrder(previous, name);
    previous = name;
  }
  setTabOrder(previous, btDice);
  setTabOrder(btDice, pbScene);
  btStart->setFocus();
}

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
  FollowGame(before);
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

void TfQuib::btStartClick() {
  Guarded([&] { FGame->StartOrContinue(); });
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
  Guarded([&] { FGame->RenamePlayer(player, NameEdits[player]->text().toStdString()); });
  if (FBoxesOpened != boxes)
    NameEdits[player]->AnswerShowedBox();
}

void TfQuib::shColorMouseDown(int player) {
  Guarded([&] { FGame->BeginColorChoice(player); });
}

void TfQuib::cobColorsChange(int index) {
  if (index < 0 || index >= TColorBox::ColorCount)
    return;
  Guarded([&] { FGame->ChooseColor(TColorBox::ColorAt(index)); });
}

void TfQuib::mGameNewClick() {
  Guarded([&] { FGame->NewGame(); });
}

void TfQuib::mGameExitClick() {
  close();
}

void TfQuib::mOptionsPlayersClick(int n) {
  if (n < 1 || n > MaxPlayers)
    return;
  Guarded([&] {
    SetMarks(PlayerItems, n - 1);
    FGame->SetPlayerCount(n);
  });
}

void TfQuib::mOptionsMistakeClick(TMistakeRule rule) {
  if (static_cast<int>(rule) < 0 || static_cast<std::size_t>(rule) >= MistakeItems.size())
    return;
  Guarded([&] {
    SetMarks(MistakeItems, rule);
    FGame->SetMistakeRule(rule);
  });
}

void TfQuib::mOptionsArrivalClick(TArrivalRule rule) {
  if (static_cast<int>(rule) < 0 || static_cast<std::size_t>(rule) >= ArrivalItems.size())
    return;
  Guarded([&] {
    SetMarks(ArrivalItems, rule);
    FGame->SetArrivalRule(rule);
  });
}

// Hands help.html of the working directory to the desktop; a missing page is not reported.
void TfQuib::mHelpHelpClick() {
  Guarded([&] {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("help.html"));
    if (QFileInfo::exists(path) && FHelpOpener)
      FHelpOpener(QUrl::fromLocalFile(path));
  });
}

void TfQuib::mHelpAboutClick() {
  Guarded([&] { ShowMessage(WindowText::AboutCaption, WindowText::AboutText, mkInformation); });
}
