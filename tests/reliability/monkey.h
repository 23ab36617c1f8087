// A monkey on the real window: random clicks on any control, menu items, typed
// names, picker choices, keys and die ticks, with every message box answered
// at once. After each event the display must mirror the model.
#pragma once

#include "recordedbox.h"
#include "testrandom.h"
#include "windowchecks.h"

#include <QString>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

class TMonkey {
public:
  explicit TMonkey(unsigned seed);
  ~TMonkey();
  // Plays one random event and returns why the window then breaks a rule;
  // empty when it keeps all of them.
  std::string Step();
  // The last events, newest last, for a failure report.
  std::string Recent() const;
  int WindowsOpened() const { return FWindows; }
  int BoxesAnswered() const { return FBoxes; }
  int GamesWon() const { return FWins; }
  int MostMarks() const { return FMostMarks; }

private:
  void OpenWindow();
  std::string Tick();
  std::string Play();
  std::string ClickOn(QWidget* target);
  std::string Click();
  std::string Menu();
  std::string Type();
  std::string Pick();
  std::string Key();
  std::string Exit();
  void OnBox(const TBox& box);
  int Below(int n) { return FRandom(n); }
  bool Reachable(QAction* item) const;

  TSmallRandom FRandom;
  std::unique_ptr<TfQuib> FWindow;
  std::unique_ptr<TWindowProbe> FProbe;
  std::vector<QAction*> FItems;
  std::deque<std::string> FRecent;
  std::string FError;
  bool FWeiderDue = false;
  int FWindows = 0;
  int FBoxes = 0;
  int FWins = 0;
  int FMostMarks = 0;
};
