// Construction of the main window and its event handlers.
#include "fquib.h"

#include "accessible.h"
#include "announcer.h"
#include "colorbox.h"
#include "dicepicture.h"
#include "layout.h"
#include "messagebox.h"
#include "nameedit.h"
#include "shape.h"
#include "statictext.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace {

constexpr std::array<const char*, 5> StepLabelNames = {"laDice", "laMove", "laCalc", "laResult", "laMoveBack"};
constexpr std::array<const char*, 5> StepBoxNames = {nullptr, "edMove", "edCalc", "edResult", "edMoveBack"};

constexpr const char* AboutCaption = "Info \"Talvenko\"";
constexpr const char* AboutText = "Mondakuru.\r\n"
                                  "E Wierfelspill fir Kanner, bei deem een op all Feld, wou een hikënnt, "
                                  "eng Rechenaufgab léise muss.\r\n\r\n"
                                  "Versioun 1.0";

// The window's icon in the sizes a title bar or task bar draws it. QIcon
// decodes every file as it is added, and the window hands every size to the
// window system when it is created; the larger sizes for launchers come from
// the installed icon theme.
constexpr std::array<int, 4> IconSizes = {16, 32, 48, 64};

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : IconSizes)
    icon.addFile(QStringLiteral(":/icons/mondakuru-%1.png").arg(size), QSize(size, size));
  return icon;
}

template <class T> T* Child(QWidget* client, const QString& name) {
  return client->findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

template <class T, std::size_t N> void Gather(QWidget* client, std::array<T*, N>& controls, const char* prefix) {
  for (std::size_t i = 0; i < N; ++i)
    controls[i] = Child<T>(client, QString::fromUtf8(prefix) + QString::number(i + 1));
}

template <std::size_t N> void SetMarks(const std::array<QAction*, N>& items, std::size_t chosen) {
  for (std::size_t i = 0; i < N; ++i)
    items[i]->setChecked(i == chosen);
}

} // namespace

TfQuib::TfQuib(std::function<int(int)> random, QWidget* parent)
    : QMainWindow(parent), FHelpOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  InstallAccessibleGraphics();
  setObjectName(QStringLiteral("fQuib"));
  setWindowTitle(QStringLiteral("Mondakuru"));
  setWindowIcon(ProgramIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  QFont windowFont = font();
  windowFont.setPixelSize(FontStyles[frDefault].PixelSize);
  setFont(windowFont);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  BuildLayout(client);
  BuildMenu();
  FAnnouncer = new TAnnouncer(client);
  tiQuib = new QTimer(this);
  tiQuib->setObjectName(QStringLiteral("tiQuib"));
  tiQuib->setInterval(DiceInterval);
  tiQuib->setTimerType(Qt::PreciseTimer);

  resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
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

void TfQuib::SetHelpOpener(std::function<void(const QUrl&)> opener) { FHelpOpener = std::move(opener); }

// Gathers the repeated controls, makes the task texts and strike marks, creates
// the model and deals the first board.
void TfQuib::FormCreate(std::function<int(int)> random) {
  GatherControls();
  QWidget* client = centralWidget();
  for (int f = 0; f < FieldCount; ++f) {
    auto* text = new TStaticText(client);
    text->setObjectName(QStringLiteral("TaskText%1").arg(f + 1));
    const TRect r = TaskTextRect(f);
    text->setGeometry(r.Left, r.Top, r.Width, r.Height);
    text->stackUnder(PawnShapes[0]); // over the tiles, under the pawns
    TaskTexts[f] = text;
  }
  for (int m = 0; m < MarkCapacity; ++m) {
    auto* mark = new TShape(skRectangle, client);
    mark->setObjectName(QStringLiteral("MarkShape%1").arg(m + 1));
    mark->setGeometry(0, 0, MarkWidth, MarkHeight);
    mark->hide();
    mark->stackUnder(SumTexts[0]); // over the cell squares, under the digits
    MarkShapes[m] = mark;
  }
  FGame = random ? std::make_unique<TGame>(*this, std::move(random)) : std::make_unique<TGame>(*this);
  for (int p = 0; p < MaxPlayers; ++p)
    NamePlayer(p);
  ConnectEvents();
  SetFocusOrder();
  mGameNew->trigger();
}

void TfQuib::GatherControls() {
  QWidget* client = centralWidget();
  Gather(client, FieldShapes, "shField");
  Gather(client, PawnShapes, "shPlayer");
  Gather(client, PlayerEdits, "edPlayer");
  Gather(client, NameEdits, "edName");
  Gather(client, ColorShapes, "shColor");
  Gather(client, SumTexts, "stSum");
  for (std::size_t s = 0; s < StepLabelNames.size(); ++s) {
    StepLabels[s] = Child<QLabel>(client, QString::fromUtf8(StepLabelNames[s]));
    StepBoxes[s] = StepBoxNames[s] ? Child<QLineEdit>(client, QString::fromUtf8(StepBoxNames[s])) : nullptr;
    if (StepBoxes[s])
      StepLabels[s]->setBuddy(StepBoxes[s]); // the box is named by its step's caption
  }
  laPlayer = Child<QLabel>(client, QStringLiteral("laPlayer"));
  laColors = Child<QLabel>(client, QStringLiteral("laColors"));
  cobColors = Child<TColorBox>(client, QStringLiteral("cobColors"));
  imDice = Child<TDicePicture>(client, QStringLiteral("imDice"));
  btDice = Child<QPushButton>(client, QStringLiteral("btDice"));
  btStart = Child<QPushButton>(client, QStringLiteral("btStart"));
  laColors->setBuddy(cobColors);
}

void TfQuib::ConnectEvents() {
  connect(btStart, &QPushButton::clicked, this, [this] { btStartClick(); });
  connect(btDice, &QPushButton::clicked, this, [this] { btDiceClick(); });
  connect(tiQuib, &QTimer::timeout, this, [this] { tiQuibTimer(); });
  for (int c = 0; c < SumCellCount; ++c)
    connect(SumTexts[c], &TStaticText::clicked, this, [this, c] { stSumClick(c); });
  for (int p = 0; p < MaxPlayers; ++p) {
    connect(NameEdits[p], &TNameEdit::editingDone, this, [this, p] { edNameEditingDone(p); });
    connect(ColorShapes[p], &TShape::mouseDown, this, [this, p] { shColorMouseDown(p); });
    connect(PlayerItems[p], &QAction::triggered, this, [this, p] { mOptionsPlayersClick(p + 1); });
  }
  connect(cobColors, &QComboBox::activated, this, [this](int index) { cobColorsChange(index); });
  connect(mGameNew, &QAction::triggered, this, [this] { mGameNewClick(); });
  connect(mGameExit, &QAction::triggered, this, [this] { mGameExitClick(); });
  for (int r = 0; r < static_cast<int>(MistakeItems.size()); ++r)
    connect(MistakeItems[r], &QAction::triggered, this, [this, r] { mOptionsMistakeClick(TMistakeRule(r)); });
  for (int r = 0; r < static_cast<int>(ArrivalItems.size()); ++r)
    connect(ArrivalItems[r], &QAction::triggered, this, [this, r] { mOptionsArrivalClick(TArrivalRule(r)); });
  connect(mHelpHelp, &QAction::triggered, this, [this] { mHelpHelpClick(); });
  connect(mHelpAbout, &QAction::triggered, this, [this] { mHelpAboutClick(); });
}

// Tab goes from Start through the name boxes and the colour picker to the dice button.
void TfQuib::SetFocusOrder() {
  QWidget* previous = btStart;
  for (TNameEdit* name : NameEdits) {
    setTabOrder(previous, name);
    previous = name;
  }
  setTabOrder(previous, cobColors);
  setTabOrder(cobColors, btDice);
  btStart->setFocus();
}

template <class F> void TfQuib::Guarded(F&& body) noexcept {
  if (!FGame)
    return;
  try {
    body();
  } catch (const std::exception& error) {
    ReportErrorLater(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportErrorLater(QStringLiteral("Onbekannte Feeler."));
  }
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
          TMessageBox::Show(this, QStringLiteral("Feeler"), text, bkError);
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

void TfQuib::edNameEditingDone(int player) {
  if (player < 0 || player >= MaxPlayers)
    return;
  Guarded([&] { FGame->RenamePlayer(player, NameEdits[player]->text().toStdString()); });
}

void TfQuib::shColorMouseDown(int player) {
  Guarded([&] { FGame->BeginColorChoice(player); });
}

void TfQuib::cobColorsChange(int index) {
  if (index < 0 || index >= static_cast<int>(TColorBox::Colors.size()))
    return;
  Guarded([&] { FGame->ChooseColor(TColorBox::ColorAt(index)); });
}

void TfQuib::mGameNewClick() {
  Guarded([&] { FGame->NewGame(); });
}

void TfQuib::mGameExitClick() { close(); }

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
  Guarded([&] { ShowMessage(AboutCaption, AboutText, mkInformation); });
}
