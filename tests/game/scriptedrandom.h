// A scripted random source for TGame: Random(n) hands out queued values in
// order. A value outside 0..n-1, or a call when the script has run dry,
// throws std::logic_error, so a test that draws more or other values than it
// scripted fails loudly.
#pragma once

#include "testrandom.h"
#include "types.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class TScriptedRandom {
public:
  using TSwap = std::pair<int, int>;

  // The random source itself: pass [&r](int n) { return r(n); } to TGame.
  int operator()(int n) {
    FAsked.push_back(n);
    if (FScript.empty())
      throw std::logic_error("scripted random ran dry at Random(" + std::to_string(n) + "), call " +
                             std::to_string(FAsked.size()));
    const int value = FScript.front();
    FScript.pop_front();
    if (std::string fault = ScriptFault(value, n, FAsked.size()); !fault.empty())
      throw std::logic_error(fault);
    return value;
  }

  void Push(int value) { FScript.push_back(value); }
  void Push(std::initializer_list<int> values) { FScript.insert(FScript.end(), values); }

  // One drawn task pair: A then B, numbers 7..19 scripted as Random(13) values.
  void PushPair(TTask task) {
    Push(CheckedRange(task.A, 7, 19) - 7);
    Push(CheckedRange(task.B, 7, 19) - 7);
  }
  // The shuffle of a deal: exactly 50 exchanges of fields 1..28, x before y.
  void PushShuffle(const std::vector<TSwap>& swaps) {
    if (swaps.size() != 50)
      throw std::logic_error("a shuffle has 50 exchanges, got " + std::to_string(swaps.size()));
    for (auto [x, y] : swaps) {
      Push(CheckedRange(x, 1, 28) - 1);
      Push(CheckedRange(y, 1, 28) - 1);
    }
  }
  // 50 exchanges that change nothing (x = y), after `swaps` in front of them.
  void PushIdentityShuffle(std::vector<TSwap> swaps = {}) {
    while (swaps.size() < 50)
      swaps.emplace_back(1, 1);
    PushShuffle(swaps);
  }
  // A whole deal: the drawn pairs of fields 9..28 (rejected ones included, in
  // drawing order), then the 50 exchanges.
  void PushDeal(const std::vector<TTask>& pairs, const std::vector<TSwap>& swaps) {
    for (TTask task : pairs)
      PushPair(task);
    PushShuffle(swaps);
  }

  // Die faces 1..6, each scripted as Random(6) value face - 1.
  void PushFaces(std::initializer_list<int> faces) {
    for (int face : faces)
      Push(CheckedRange(face, 1, 6) - 1);
  }
  // One whole roll of ten faces whose tenth, the one that counts, is `face`;
  // the nine before it show another face.
  void PushRoll(int face) {
    const int other = CheckedRange(face, 1, 6) % 6 + 1;
    for (int i = 0; i < DiceTickLimit - 1; ++i)
      Push(other - 1);
    Push(face - 1);
  }

  int Remaining() const { return static_cast<int>(FScript.size()); }
  // The n of every Random(n) call so far, in order.
  const std::vector<int>& Asked() const { return FAsked; }
  void ForgetAsked() { FAsked.clear(); }

private:
  static int CheckedRange(int value, int low, int high) {
    if (value < low || value > high)
      throw std::logic_error("script value " + std::to_string(value) + " is not in " + std::to_string(low) +
                             ".." + std::to_string(high));
    return value;
  }

  std::deque<int> FScript;
  std::vector<int> FAsked;
};
