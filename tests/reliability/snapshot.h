// The whole state of a TGame as one comparable value.
#pragma once

#include "game.h"

#include <array>
#include <string>
#include <utility>

// Copies what a TGame answers through its getters into plain values, so that two moments of a game
// can be compared as wholes. Of fills the copy, the defaulted == compares it field by field, and
// Difference puts the unequal fields into words for a failure text. A new field belongs in the
// struct, in Of and in Difference; == takes it up by itself.
struct TSnapshot {
  using TPair = std::pair<int, int>;

  int PlayerCount, Round, CurrentPlayer, Dice, TaskSum, ColorPlayer, DiceTicks, MarkCount;
  std::array<std::string, MaxPlayers> Names;
  std::array<TColor, MaxPlayers> Colors;
  std::array<TPair, FieldCount> Tasks;
  std::array<int, MaxPlayers> Positions;
  std::array<TPair, MarkCapacity> Marks; // all entries, also those of earlier games
  int MistakeRule, ArrivalRule, Phase;

  bool operator==(const TSnapshot&) const = default;

  static TSnapshot Of(const TGame& g) {
    TSnapshot s{};
    s.PlayerCount = g.PlayerCount();
    s.Round = g.Round();
    s.CurrentPlayer = g.CurrentPlayer();
    s.Dice = g.Dice();
    s.TaskSum = g.TaskSum();
    s.ColorPlayer = g.ColorPlayer();
    s.DiceTicks = g.DiceTicks();
    s.MarkCount = g.MarkCount();
    s.Names = g.PlayerNames();
    s.Colors = g.PlayerColors();
    // Tasks and marks become pairs, which compare by value: a task of 3 plus 5 is held as {3, 5}.
    for (int f = 0; f < FieldCount; ++f)
      s.Tasks[f] = {g.Tasks()[f].A, g.Tasks()[f].B};
    s.Positions = g.Positions();
    // Runs to MarkCapacity, not to MarkCount, so a change to an entry beyond the current marks
    // also makes two snapshots unequal.
    for (int k = 0; k < MarkCapacity; ++k)
      s.Marks[k] = {g.Marks()[k].Cell, g.Marks()[k].Player};
    s.MistakeRule = g.MistakeRule();
    s.ArrivalRule = g.ArrivalRule();
    s.Phase = g.Phase();
    return s;
  }

  // Names of the fields in which the two snapshots differ, for a failure text.
  friend std::string Difference(const TSnapshot& a, const TSnapshot& b) {
    std::string out;
    // Puts the comma only before later names: differing Round and Dice give "Round, Dice", equal
    // snapshots an empty text.
    auto note = [&](bool differs, const char* name) {
      if (differs)
        out += out.empty() ? name : std::string(", ") + name;
    };
    note(a.PlayerCount != b.PlayerCount, "PlayerCount");
    note(a.Round != b.Round, "Round");
    note(a.CurrentPlayer != b.CurrentPlayer, "CurrentPlayer");
    note(a.Dice != b.Dice, "Dice");
    note(a.TaskSum != b.TaskSum, "TaskSum");
    note(a.ColorPlayer != b.ColorPlayer, "ColorPlayer");
    note(a.DiceTicks != b.DiceTicks, "DiceTicks");
    note(a.MarkCount != b.MarkCount, "MarkCount");
    note(a.Names != b.Names, "PlayerNames");
    note(a.Colors != b.Colors, "PlayerColors");
    note(a.Tasks != b.Tasks, "Tasks");
    note(a.Positions != b.Positions, "Positions");
    note(a.Marks != b.Marks, "Marks");
    note(a.MistakeRule != b.MistakeRule, "MistakeRule");
    note(a.ArrivalRule != b.ArrivalRule, "ArrivalRule");
    note(a.Phase != b.Phase, "Phase");
    return out;
  }
};
