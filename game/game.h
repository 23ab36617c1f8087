// The Mondakuru rules: one model object that holds the whole game state and
// shows its effects only through a TGameView.
#pragma once

#include "gameview.h"
#include "types.h"

#include <array>
#include <functional>
#include <string>

class TGame {
public:
  // Random source seeded from the clock and the system's entropy.
  explicit TGame(TGameView& view);
  // random(n) must return 0 <= r < n; tests script the rolls and boards with it.
  TGame(TGameView& view, std::function<int(int n)> random);

  // Back to the setup phase with every pawn on START and a freshly dealt board.
  // Accepted in every phase; a roll still running is cancelled.
  void NewGame();
  // The Start/Weider button: begins the first turn of a game (tpSetup) or the
  // next turn (tpTurnDone); does nothing in any other phase.
  void StartOrContinue();
  // The dice button: (re)starts the count of ten faces (tpAwaitRoll, tpRolling).
  void RollDice();
  // One tick of the animation timer (tpRolling): ten ticks show a face each,
  // the eleventh ends the roll and moves the pawn.
  void DiceTick();
  // A click on result cell 0..41 (acts in tpAwaitAnswer only).
  void AnswerCell(int cell);
  // Number of players taking part, 1..4; redraws the player panel.
  void SetPlayerCount(int n);
  // End of editing a name box: the text is kept if valid, else a warning.
  void RenamePlayer(int player, const std::string& text);
  // A press on a colour swatch (tpSetup only): opens the picker for the slot.
  void BeginColorChoice(int player);
  // A choice in the colour picker for the slot being edited (tpSetup only).
  void ChooseColor(TColor color);
  // The two rule settings; a mistake rule outside the enumeration is ignored.
  void SetMistakeRule(TMistakeRule rule);
  void SetArrivalRule(TArrivalRule rule);

  // Whether `player` has struck `cell` in the current game (marks of earlier
  // games and of other players do not count).
  bool IsStruck(int cell, int player) const;

  int PlayerCount() const { return FPlayerCount; }
  int Round() const { return FRound; }
  int CurrentPlayer() const { return FCurrentPlayer; }
  int Dice() const { return FDice; }
  int TaskSum() const { return FTaskSum; }
  int ColorPlayer() const { return FColorPlayer; }
  int DiceTicks() const { return FDiceTicks; }
  int MarkCount() const { return FMarkCount; }
  const std::array<std::string, MaxPlayers>& PlayerNames() const { return FPlayerNames; }
  const std::array<TColor, MaxPlayers>& PlayerColors() const { return FPlayerColors; }
  const std::array<TTask, FieldCount>& Tasks() const { return FTasks; }
  const std::array<int, MaxPlayers>& Positions() const { return FPositions; }
  const std::array<TStrikeMark, MarkCapacity>& Marks() const { return FMarks; }
  TMistakeRule MistakeRule() const { return FMistakeRule; }
  TArrivalRule ArrivalRule() const { return FArrivalRule; }
  TTurnPhase Phase() const { return FPhase; }

private:
  void DealBoard();
  TTask DrawPair();
  void StartTurn();
  void FinishRoll();
  void PassTurn();
  void StrikeNew(int cell, bool correct);
  void StruckAgain(int cell, bool correct);
  bool AllStruck(int value, int player) const;
  bool IsNameValid(int player, const std::string& text) const;
  bool IsColorFree(int player, TColor color) const;

  TGameView& FView;
  std::function<int(int)> FRandom;

  int FPlayerCount = InitialPlayerCount;
  int FRound = 0;
  int FCurrentPlayer = 0;
  int FDice = 0;
  int FTaskSum = 0;
  int FColorPlayer = 0;
  int FDiceTicks = 0;
  int FMarkCount = 0;
  std::array<std::string, MaxPlayers> FPlayerNames; // InitialNames, set by the constructor
  std::array<TColor, MaxPlayers> FPlayerColors = InitialColors;
  std::array<TTask, FieldCount> FTasks{};
  std::array<int, MaxPlayers> FPositions{};
  std::array<TStrikeMark, MarkCapacity> FMarks{};
  TMistakeRule FMistakeRule = InitialMistakeRule;
  TArrivalRule FArrivalRule = InitialArrivalRule;
  TTurnPhase FPhase = tpSetup;
};
