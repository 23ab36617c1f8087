// The Mondakuru main window: board, result grid, player panel and turn panel.
// It owns the one TGame, shows what the rules tell it, and turns every user
// event into exactly one TGame operation.
#pragma once

#include "game.h"
#include "gameview.h"

#include "scene/scene.h"
#include "widgets/messagebox.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class TAnnouncer;
class TColorBox;
class TNameEdit;
class TScene;
class TSceneKeys;

class TfQuib : public QMainWindow, public TGameView {
  Q_OBJECT
public:
  // random(n) must return 0 <= r < n; an empty function gives the model's own
  // clock-seeded source. Every message box goes through `boxes`; none gives
  // the real boxes (TMessageBox). The first board is dealt before this returns.
  explicit TfQuib(std::function<int(int)> random = {}, std::unique_ptr<TBoxOpener> boxes = {},
                  QWidget* parent = nullptr);
  ~TfQuib() override;

  TGame& Game() { return *FGame; }
  const TGame& Game() const { return *FGame; }

  // Replaces the way "Hëllef" hands the help page to the desktop (tests).
  void SetHelpOpener(std::function<void(const QUrl&)> opener);

  // User events; each calls one TGame operation (the settings items first set
  // the check marks of their group). Indices count from 0.
  void btStartClick();
  void btDiceClick();
  void tiQuibTimer();
  void stSumClick(int cell);
  void edNameEditingDone(int player);
  void shColorMouseDown(int player);
  void cobColorsChange(int index);
  void mGameNewClick();
  void mGameExitClick();
  void mOptionsPlayersClick(int n);
  void mOptionsMistakeClick(TMistakeRule rule);
  void mOptionsArrivalClick(TArrivalRule rule);
  void mHelpHelpClick();
  void mHelpAboutClick();

  // TGameView
  void SetFieldCaption(int field, const std::string& text) override;
  void PlacePawn(int player, int field) override;
  void ShowPlayers() override;
  void SetNameLocked(int player, bool locked) override;
  void SetNameHighlight(int player, bool on) override;
  void SetRoundCaption(const std::string& text) override;
  void SetStepLook(TTurnStep step, bool highlighted, bool bold) override;
  void SetStepText(TTurnStep step, const std::string& text) override;
  void SetMoveBackVisible(bool visible) override;
  void SetDiceEnabled(bool enabled) override;
  void ShowDiceFace(int face) override;
  void StartDiceTimer() override;
  void StopDiceTimer() override;
  void SetStartButton(const std::string& caption, bool enabled) override;
  void SetOptionsEnabled(bool enabled) override;
  void ShowMark(int index) override;
  void HideMarks() override;
  void ShowColorPicker(TColor color) override;
  void HideColorPicker() override;
  void SetSwatchColor(int player, TColor color) override;
  void ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) override;

private:
  void BuildLayout(QWidget* client);
  void BuildBoard(QWidget* client);
  void BuildPlayerPanel(QWidget* client);
  void BuildTextControls(QWidget* client);
  void BuildResultGrid(QWidget* client);
  void BuildMenu();
  TColorBox* ColorPicker();
  void FormCreate(std::function<int(int)> random);
  void GatherControls();
  void ConnectEvents();
  void SetFocusOrder();
  void NamePlayer(int player);
  template <class F> void Guarded(F&& body) noexcept;
  void ReportErrorLater(const QString& text);
  void OpenBox(const QString& caption, const QString& text, TBoxKind kind);
  void SetProgramIcon();
  void BuildKeyboard();
  bool KeyboardPlay() const;
  void SceneKeyPressed(TItem item);
  void PickerActivated(int index);
  void FollowGame(TTurnPhase before);
  void FocusGrid();
  void KeepFocusFrom(QWidget* leaving);
  void ReturnFromPicker();
  QString SpokenStep(TTurnStep step, const QString& text) const;
  bool ShowsBar(int cell, int player) const;
  void DescribeCells();
  void SayStrike(const TStrikeMark& mark);
  void SayMovedBack(int player, int field, const QPoint& from);

  std::unique_ptr<TGame> FGame;
  std::function<void(const QUrl&)> FHelpOpener;
  std::unique_ptr<TBoxOpener> FBoxes;
  int FBoxesOpened = 0; // so that a handler can tell whether it opened a box
  bool FErrorPending = false;
  bool FColorChoicePending = false; // a colour chosen with the keyboard, until its choice has run

  TScene* pbScene = nullptr;
  std::array<TItem, FieldCount> FieldShapes{};
  std::array<TItem, FieldCount> TaskTexts{};
  std::array<TItem, MaxPlayers> PawnShapes{};
  std::array<QLineEdit*, MaxPlayers> PlayerEdits{};
  std::array<TNameEdit*, MaxPlayers> NameEdits{};
  std::array<TItem, MaxPlayers> ColorShapes{};
  std::array<TItem, SumCellCount> SumTexts{};
  std::array<TItem, MarkCapacity> MarkShapes{};
  std::array<QString, SumCellCount> FStruckBy{};     // the names of the players who struck each cell
  int FMarksShown = 0;                               // strike bars shown since they were last hidden
  std::array<TItem, TurnStepCount> StepLabels{};     // by TTurnStep
  std::array<QLineEdit*, TurnStepCount> StepBoxes{}; // by TTurnStep; none for tsDice
  std::array<QAction*, MaxPlayers> PlayerItems{};
  std::array<QAction*, MistakeRuleCount> MistakeItems{}; // by TMistakeRule
  std::array<QAction*, ArrivalRuleCount> ArrivalItems{}; // by TArrivalRule

  TItem laPlayer{};
  TItem imDice{};
  QLabel* laColors = nullptr;
  TColorBox* cobColors = nullptr; // made when it is first shown
  QPushButton* btDice = nullptr;
  QPushButton* btStart = nullptr;
  QTimer* tiQuib = nullptr;
  QMenu* mOptions = nullptr;
  QAction* mGameNew = nullptr;
  QAction* mGameExit = nullptr;
  QAction* mHelpHelp = nullptr;
  QAction* mHelpAbout = nullptr;
  TAnnouncer* FAnnouncer = nullptr; // speaks the turn panel's changes
  TSceneKeys* FSceneKeys = nullptr; // the scene's keyboard stops, while assistive technology is active
};
