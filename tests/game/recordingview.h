// A TGameView that writes down every call, one readable string per call, so
// tests can compare whole call sequences without a window.
//
// Format: Name(arg,arg,...) with booleans as 0/1, enumerations by their names,
// colours as the stored $00BBGGRR integer in hex (red reads 0x0000FF),
// texts as they are.
// ShowMessage separates its arguments with '|' because its texts are long:
// ShowMessage(Talvenko|Dat Resultat ass schon durechgestrach!|mkWarning).
#pragma once

#include "gameview.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class TRecordingView : public TGameView {
public:
  // Run inside ShowMessage after the call is logged, as if the box were open.
  std::function<void(const std::string& caption, const std::string& text, TMessageKind kind)> OnMessage;

  // Every call so far, oldest first.
  const std::vector<std::string>& Calls() const { return FCalls; }
  // Returns the calls so far and forgets them.
  std::vector<std::string> Take() {
    std::vector<std::string> calls;
    calls.swap(FCalls);
    return calls;
  }
  void Clear() { FCalls.clear(); }
  // The calls whose text starts with `prefix`, e.g. "ShowMessage(".
  std::vector<std::string> Matching(std::string_view prefix) const {
    std::vector<std::string> out;
    std::copy_if(FCalls.begin(), FCalls.end(), std::back_inserter(out),
                 [prefix](const std::string& call) { return call.starts_with(prefix); });
    return out;
  }
  int CountOf(std::string_view prefix) const { return static_cast<int>(Matching(prefix).size()); }
  // The last call whose text starts with `prefix`; empty when there is none.
  std::string Last(std::string_view prefix) const {
    const auto found = std::find_if(FCalls.rbegin(), FCalls.rend(),
                                    [prefix](const std::string& call) { return call.starts_with(prefix); });
    return found == FCalls.rend() ? std::string() : *found;
  }

  static std::string StepName(TTurnStep step) {
    constexpr std::array<const char*, TurnStepCount> names{"tsDice", "tsMove", "tsCalc", "tsResult",
                                                           "tsMoveBack"};
    return InRange(step, names.size()) ? names[step] : "ts?" + std::to_string(step);
  }
  static std::string KindName(TMessageKind kind) {
    constexpr std::array<const char*, MessageKindCount> names{"mkWarning", "mkInformation"};
    return InRange(kind, names.size()) ? names[kind] : "mk?" + std::to_string(kind);
  }
  static std::string Hex(TColor color) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "0x%06X", static_cast<unsigned>(color));
    return text.data();
  }

  void SetFieldCaption(int field, const std::string& text) override { Log("SetFieldCaption", field, text); }
  void PlacePawn(int player, int field) override { Log("PlacePawn", player, field); }
  void ShowPlayers() override { Log("ShowPlayers"); }
  void SetNameLocked(int player, bool locked) override { Log("SetNameLocked", player, locked); }
  void SetNameHighlight(int player, bool on) override { Log("SetNameHighlight", player, on); }
  void SetRoundCaption(const std::string& text) override { Log("SetRoundCaption", text); }
  void SetStepLook(TTurnStep step, bool highlighted, bool bold) override {
    Log("SetStepLook", StepName(step), highlighted, bold);
  }
  void SetStepText(TTurnStep step, const std::string& text) override {
    Log("SetStepText", StepName(step), text);
  }
  void SetMoveBackVisible(bool visible) override { Log("SetMoveBackVisible", visible); }
  void SetDiceEnabled(bool enabled) override { Log("SetDiceEnabled", enabled); }
  void ShowDiceFace(int face) override { Log("ShowDiceFace", face); }
  void StartDiceTimer() override { Log("StartDiceTimer"); }
  void StopDiceTimer() override { Log("StopDiceTimer"); }
  void SetStartButton(const std::string& caption, bool enabled) override {
    Log("SetStartButton", caption, enabled);
  }
  void SetOptionsEnabled(bool enabled) override { Log("SetOptionsEnabled", enabled); }
  void ShowMark(int index) override { Log("ShowMark", index); }
  void HideMarks() override { Log("HideMarks"); }
  void ShowColorPicker(TColor color) override { Log("ShowColorPicker", Hex(color)); }
  void HideColorPicker() override { Log("HideColorPicker"); }
  void SetSwatchColor(int player, TColor color) override { Log("SetSwatchColor", player, Hex(color)); }
  void ShowMessage(const std::string& caption, const std::string& text, TMessageKind kind) override {
    FCalls.push_back("ShowMessage(" + caption + "|" + text + "|" + KindName(kind) + ")");
    if (OnMessage)
      OnMessage(caption, text, kind);
  }

private:
  static bool InRange(int value, std::size_t size) {
    return value >= 0 && static_cast<std::size_t>(value) < size;
  }
  static std::string Text(const std::string& value) { return value; }
  static std::string Text(const char* value) { return value; }
  static std::string Text(bool value) { return value ? "1" : "0"; }
  static std::string Text(int value) { return std::to_string(value); }

  template <typename... TArgs> void Log(const char* name, const TArgs&... args) {
    std::string call = name;
    call += '(';
    bool first = true;
    ((call += (first ? "" : ","), call += Text(args), first = false), ...);
    call += ')';
    FCalls.push_back(call);
  }

  std::vector<std::string> FCalls;
};
