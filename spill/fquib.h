// The Mondakuru main window: the board, the result grid, the player panel and
// the turn panel, each a panel of its own, under the menu. It owns the one
// TGame, hands each of the rules' view operations to the panel it concerns
// and to the observers that speak and move the focus, and turns every user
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

class QTimer;
class TAnnouncer;
class TBoardPanel;
class TGameMenu;
class TKeyboardGuide;
class TNarrator;
class TPawnReport;
class TPlayerPanel;
class TResultGrid;
class TScene;
class TTurnPanel;

class TfQuib : public QMainWindow, public TGameView {
  Q_OBJECT
public:
  // random(n) must return 0 <= r < n; an empty function gives the model's own
  // clock-seeded source. Every message box goes through `boxes`; none gives
  // the real boxes (TMessageBox). `help` hands the help page to the desktop
  // and tells whether it could; none gives the desktop's own opener. The
  // window is laid out at `scale` from the start, as SetLayoutScale lays it
  // out (a scale not above 0 is 1). The first board is dealt before this
  // returns.
  explicit TfQuib(std::function<int(int)> random = {}, std::unique_ptr<TBoxOpener> boxes = {},
                  std::function<bool(const QUrl&)> help = {}, QWidget* parent = nullptr, double scale = 1);
  ~TfQuib() override;

  TGame& Game() { return *FGame; }
  const TGame& Game() const { return *FGame; }

  // Replaces the way "Hëllef" hands the help page to the desktop (tests);
  // this opener always succeeds.
  void SetHelpOpener(std::function<void(const QUrl&)> opener);

  // Lays the window out at `scale` logical pixels for each pixel of the
  // layout (1: the layout as it stands): every place and font size of the
  // layout times the scale, in whole pixels; its size is fixed to the
  // layout's times the scale. The game, the focus, the texts and the window's
  // place stay as they are. A scale that is not above 0 is ignored.
  void SetLayoutScale(double scale);
  double LayoutScale() const { return FLayoutScale; }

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
  void FormCreate(std::function<int(int)> random);
  void ConnectEvents();
  void ConnectMenu();
  void SetFocusOrder();
  void NamePlayer(int player);
  template <class F> void Guarded(F&& body) noexcept;
  void ReportErrorLater(const QString& text);
  void OpenBox(const QString& caption, const QString& text, TBoxKind kind);
  void SetProgramIcon();
  bool Confirming() const;
  void ScaleLayout();

  std::unique_ptr<TGame> FGame;
  std::function<bool(const QUrl&)> FHelpOpener;
  std::unique_ptr<TBoxOpener> FBoxes;
  int FBoxesOpened = 0; // so that a handler can tell whether it opened a box
  bool FErrorPending = false;
  double FLayoutScale = 1;

  TScene* FScene = nullptr; // everything that is only drawn
  std::unique_ptr<TBoardPanel> FBoard;
  std::unique_ptr<TPlayerPanel> FPlayers;
  std::unique_ptr<TTurnPanel> FTurn;
  std::unique_ptr<TResultGrid> FGrid;
  std::unique_ptr<TGameMenu> FMenu;
  QTimer* tiQuib = nullptr;
  TAnnouncer* FAnnouncer = nullptr;          // speaks the turn panel's changes
  std::unique_ptr<TNarrator> FNarrator;      // what the window says besides what it shows
  std::unique_ptr<TKeyboardGuide> FKeyboard; // the focus with the game, while assistive technology is active
  TPawnReport* FPawnReport = nullptr;        // the key W, owned by the window
};
