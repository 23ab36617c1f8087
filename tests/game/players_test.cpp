// Player count, names, colours and the two rule settings.
#include "gamefixture.h"

#include <string_view>

namespace {

// Expected log entry for a refused name, in the '|' format that TRecordingView uses for
// ShowMessage. The tests compare whole entries, so caption, text and kind must match the model's
// message byte for byte.
const std::string NameWarning =
    "ShowMessage(Talvenko|Dee Numm ass net valabel! Setzen zréck op dee vu virdrun...|mkWarning)";
const std::string ColorWarning =
    "ShowMessage(Talvenko|Déi Faarf ass net valabel! Setzen zréck op déi vu virdrun...|mkWarning)";

// Values are $00BBGGRR, so red sits in the low byte. Red is the starting colour of slot 0 and Blue
// that of slot 1. Lime belongs to a slot that is inactive with two players, and Grey to no slot at
// the start; the accepted and refused colour cases rest on this.
constexpr TColor Red = 0x0000FF, Blue = 0xFF0000, Lime = 0x00FF00, Grey = 0x808080;

// The model state without its player count.
std::string StateButCount(const TGame& game) {
  // Cuts the text of StateOf from " round" on, which works only while the player count stands
  // before that word. If the word disappeared, find would return npos and substr would throw
  // std::out_of_range, so a changed format fails the test instead of comparing nonsense.
  const std::string state = StateOf(game);
  return state.substr(state.find(" round"));
}

} // namespace

// One rename attempt. Name becomes part of the test's name, so it may hold only letters, digits
// and underscores. Player is a slot index from 0 and may lie beyond Count, which makes it an
// inactive slot. Text is a string_view because one case carries a NUL byte, at which a plain C
// string would end.
struct TNameCase {
  const char* Name;
  int Count;
  int Player;
  std::string_view Text;
  bool Accepted;
  std::string_view Kept = {}; // the name taken when it differs from Text
};

class TRename : public TGameTest, public testing::WithParamInterface<TNameCase> {};

// Renames one slot and checks three things: the names afterwards, the view calls, and the name the
// model held while the warning was open.
TEST_P(TRename, KeepsValidNamesAndWarnsOtherwise) {
  const TNameCase& c = GetParam();
  Game.SetPlayerCount(c.Count);
  const auto before = Game.PlayerNames();
  std::string nameInBox;
  // Runs inside ShowMessage, so it catches the model's state at the moment the box would be open.
  // Without a message nameInBox stays empty, which is what the accepted cases expect.
  View.OnMessage = [&](const std::string&, const std::string&, TMessageKind) {
    nameInBox = Game.PlayerNames()[c.Player];
  };
  // SetPlayerCount has already logged a ShowPlayers(), which would otherwise be counted as a call
  // of the rename.
  View.Clear();
  Game.RenamePlayer(c.Player, std::string(c.Text));
  // The expectation starts from all four old names, so a rename that also touched another slot
  // would fail.
  auto expected = before;
  if (c.Accepted)
    expected[c.Player] = c.Kept.empty() ? c.Text : c.Kept;
  EXPECT_EQ(Game.PlayerNames(), expected);
  // ShowPlayers() is expected on both paths; a refusal only puts the warning in front of it.
  const std::vector<std::string> calls = c.Accepted ? std::vector<std::string>{"ShowPlayers()"}
                                                    : std::vector<std::string>{NameWarning, "ShowPlayers()"};
  EXPECT_EQ(View.Calls(), calls);
  // On a refusal the old name must be in place while the box is open, not just after it closes.
  EXPECT_EQ(nameInBox, c.Accepted ? "" : before[c.Player]);
}

// A name is compared with those of the other active slots, exactly and with case: with two players
// "Spiller 2" is refused for slot 0, but "spiller 2" and "Spiller 2 " pass, and so does "Spiller
// 3", whose slot is inactive. An inactive slot being renamed is held to the same check, so slot 3
// cannot take "Spiller 1".
INSTANTIATE_TEST_SUITE_P(Names, TRename,
                         testing::Values(TNameCase{"Empty", 2, 0, "", false},
                                         TNameCase{"Blanks", 2, 0, "  ", false},
                                         TNameCase{"OtherActive", 2, 0, "Spiller 2", false},
                                         TNameCase{"OtherActiveOfFour", 4, 1, "Spiller 4", false},
                                         TNameCase{"OtherCase", 2, 0, "spiller 2", true},
                                         TNameCase{"TrailingBlank", 2, 0, "Spiller 2 ", true},
                                         TNameCase{"Unchanged", 2, 1, "Spiller 2", true},
                                         TNameCase{"InactiveSlotsName", 2, 0, "Spiller 3", true},
                                         TNameCase{"OnePlayer", 1, 0, "Spiller 2", true},
                                         TNameCase{"Accents", 2, 1, "Léa", true},
                                         TNameCase{"InactiveSlotActiveName", 2, 3, "Spiller 1", false},
                                         TNameCase{"InactiveSlotFreeName", 2, 3, "Zoé", true},
                                         TNameCase{"InactiveSlotEmpty", 2, 3, "", false}),
                         [](const testing::TestParamInfo<TNameCase>& info) { return info.param.Name; });

// Control, bidirectional and zero-width characters never enter a name; what
// is left is judged as a name, so nothing but spaces is refused as an empty
// name is. Bytes that are no UTF-8 are no characters and go too.
INSTANTIATE_TEST_SUITE_P(
    Cleaned, TRename,
    testing::Values(TNameCase{"SpacesOfOtherWidths", 2, 0, "\u00A0\u3000 \u2003", false},
                    TNameCase{"OnlyInvisible", 2, 0, "\u200B\u200D\u2060\uFEFF", false},
                    TNameCase{"SpacesAndInvisible", 2, 0, " \u200B\t ", false},
                    TNameCase{"OnlyControls", 2, 0, "\t\n\r", false},
                    TNameCase{"ZeroWidthSpaceMakesNoNewName", 2, 0, "Spiller 2\u200B", false},
                    TNameCase{"ZeroWidthJoinerMakesNoNewName", 2, 0, "Spil\u200Dler 2", false},
                    TNameCase{"SoftHyphenMakesNoNewName", 2, 0, "Spil\u00ADler 2", false},
                    TNameCase{"Tab", 2, 0, "Anna\tBen", true, "AnnaBen"},
                    TNameCase{"NewLines", 2, 0, "\nAnna\r\n", true, "Anna"},
                    TNameCase{"NulByte", 2, 0, std::string_view("Li\0a", 4), true, "Lia"},
                    TNameCase{"Delete", 2, 0, "Tom\x7F", true, "Tom"},
                    TNameCase{"NextLineC1", 2, 0, "Tom\u0085my", true, "Tommy"},
                    TNameCase{"RightToLeftOverride", 2, 0, "\u202Eabc", true, "abc"},
                    TNameCase{"LeftToRightMark", 2, 0, "\u200ELéa", true, "Léa"},
                    TNameCase{"Isolates", 2, 0, "\u2067Léa\u2069", true, "Léa"},
                    TNameCase{"ArabicLetterMark", 2, 0, "\u061Cسلام", true, "سلام"},
                    TNameCase{"LineSeparator", 2, 0, "Ann\u2028a", true, "Anna"},
                    TNameCase{"ByteOrderMark", 2, 0, "\uFEFFZoé", true, "Zoé"},
                    TNameCase{"Tag", 2, 0, "Mia\U000E0041", true, "Mia"},
                    TNameCase{"VariationSelector", 2, 0, "Mia\uFE0F", true, "Mia"},
                    TNameCase{"EmojiStay", 2, 0, "🎲 Mia 🙂", true},
                    TNameCase{"CombiningAccentsStay", 2, 0, "Le\u0301a", true},
                    TNameCase{"SpacesAroundStay", 2, 0, " Ben ", true},
                    TNameCase{"NoUtf8Goes", 2, 0, "\xff\xfe", false},
                    TNameCase{"OverlongNulGoes", 2, 0, "a\xC0\x80", true, "a"},
                    TNameCase{"EncodedSurrogateGoes", 2, 0, "a\xED\xA0\x80", true, "a"},
                    TNameCase{"CutZeroWidthSpaceGoes", 2, 0, "a\xE2\x80", true, "a"},
                    TNameCase{"NoC1MadeByCleaning", 2, 0, "a\xC2\x0F\x96", true, "a"}),
    [](const testing::TestParamInfo<TNameCase>& info) { return info.param.Name; });

TEST_F(TGameTest, SharedNameAfterRaisingCountWarnsUntilOneIsFree) {
  // Accepted because slot 2, which owns this name, is still inactive. Raising the count to 3 then
  // leaves two active players with one name, as SetPlayerCount does not check for duplicates.
  Game.RenamePlayer(0, "Spiller 3");
  Game.SetPlayerCount(3);
  View.Clear();
  // Both slots are given the name they already have. Each is refused because the other one holds
  // it too, so an unchanged name gets no exemption.
  Game.RenamePlayer(0, "Spiller 3");
  Game.RenamePlayer(2, "Spiller 3");
  EXPECT_EQ(View.Take(),
            (std::vector<std::string>{NameWarning, "ShowPlayers()", NameWarning, "ShowPlayers()"}));
  // Once slot 2 is called "Ben", the name is held by slot 0 alone, and the same rename that was
  // refused above goes through without a warning.
  Game.RenamePlayer(2, "Ben");
  Game.RenamePlayer(0, "Spiller 3");
  EXPECT_EQ(View.Take(), (std::vector<std::string>{"ShowPlayers()", "ShowPlayers()"}));
  EXPECT_EQ(Game.PlayerNames(), (std::array<std::string, 4>{"Spiller 3", "Spiller 2", "Ben", "Spiller 4"}));
}

// One colour choice. The two counts differ in the cases where the slot becomes inactive while its
// picker is open.
struct TColorCase {
  const char* Name;
  int OpenCount; // player count while the picker is opened
  int Count;     // player count when the colour is picked
  int Slot;
  TColor Color;
  bool Accepted;
};

class TColorChoice : public TGameTest, public testing::WithParamInterface<TColorCase> {};

// Opens the picker for a slot, may change the player count, then picks a colour. The checks cover
// the call order, the stored colours and the colour held while a warning is open.
TEST_P(TColorChoice, KeepsFreeColoursAndWarnsOtherwise) {
  const TColorCase& c = GetParam();
  Game.SetPlayerCount(c.OpenCount);
  const auto before = Game.PlayerColors();
  View.Clear();
  Game.BeginColorChoice(c.Slot);
  EXPECT_EQ(View.Take(),
            (std::vector<std::string>{"ShowColorPicker(" + TRecordingView::Hex(before[c.Slot]) + ")"}));
  // ChooseColor receives only a colour, so the model has to remember the slot from
  // BeginColorChoice.
  EXPECT_EQ(Game.ColorPlayer(), c.Slot);
  // The count valid at the pick decides which colours are taken, and changing it must not lose the
  // remembered slot.
  Game.SetPlayerCount(c.Count);
  TColor colorInBox = 0;
  View.OnMessage = [&](const std::string&, const std::string&, TMessageKind) {
    colorInBox = Game.PlayerColors()[c.Slot];
  };
  View.Clear();
  Game.ChooseColor(c.Color);
  // The swatch gets the picked colour before the check, even when it is refused. OtherActive
  // therefore logs SetSwatchColor(0,0xFF0000), the warning, HideColorPicker() and ShowPlayers(),
  // in that order, while the stored colour stays red.
  std::vector<std::string> expected = {"SetSwatchColor(" + std::to_string(c.Slot) + "," +
                                       TRecordingView::Hex(c.Color) + ")"};
  if (!c.Accepted)
    expected.push_back(ColorWarning);
  expected.insert(expected.end(), {"HideColorPicker()", "ShowPlayers()"});
  EXPECT_EQ(View.Calls(), expected);
  auto colors = before;
  if (c.Accepted)
    colors[c.Slot] = c.Color;
  EXPECT_EQ(Game.PlayerColors(), colors);
  // 0 means that no box opened. On a refusal the slot must still hold its old colour while the
  // warning shows.
  EXPECT_EQ(colorInBox, c.Accepted ? 0 : before[c.Slot]);
}

// Only colours of other active slots are refused. Slot 0 may pick its own red again, or blue when
// it plays alone, since slot 1 is then inactive. Slot 3, inactive after the count drops from 4 to
// 2, still cannot take the red of slot 0.
INSTANTIATE_TEST_SUITE_P(Colors, TColorChoice,
                         testing::Values(TColorCase{"OwnColour", 2, 2, 0, Red, true},
                                         TColorCase{"OtherActive", 2, 2, 0, Blue, false},
                                         TColorCase{"InactiveSlotsColour", 2, 2, 0, Lime, true},
                                         TColorCase{"OnePlayer", 1, 1, 0, Blue, true},
                                         TColorCase{"FreeColour", 2, 2, 1, Grey, true},
                                         TColorCase{"ThirdOfFourTakesFirsts", 4, 4, 2, Red, false},
                                         TColorCase{"InactiveSlotActiveColour", 4, 2, 3, Red, false},
                                         TColorCase{"InactiveSlotFreeColour", 4, 2, 3, Grey, true}),
                         [](const testing::TestParamInfo<TColorCase>& info) { return info.param.Name; });

// A second BeginColorChoice needs no HideColorPicker in between: the pick goes to slot 1 and slot
// 0 keeps its red.
TEST_F(TGameTest, SecondSwatchPressRetargetsThePicker) {
  Game.BeginColorChoice(0);
  Game.BeginColorChoice(1);
  Game.ChooseColor(Grey);
  EXPECT_EQ(View.Calls(),
            (std::vector<std::string>{"ShowColorPicker(0x0000FF)", "ShowColorPicker(0xFF0000)",
                                      "SetSwatchColor(1,0x808080)", "HideColorPicker()", "ShowPlayers()"}));
  EXPECT_EQ(Game.PlayerColors()[0], Red);
  EXPECT_EQ(Game.PlayerColors()[1], Grey);
}

TEST_F(TGameTest, PlayerCountOnlyRedrawsAndKeepsHiddenSlots) {
  Game.SetPlayerCount(4);
  Game.RenamePlayer(3, "Dan");
  Game.BeginColorChoice(3);
  Game.ChooseColor(Grey);
  // Taken after slot 3 has its own name and colour, so the comparisons below would notice if
  // hiding the slot reset them.
  const std::string state = StateButCount(Game);
  View.Clear();
  Game.SetPlayerCount(2);
  Game.SetPlayerCount(2);
  EXPECT_EQ(Game.PlayerCount(), 2);
  EXPECT_EQ(StateButCount(Game), state);
  Game.SetPlayerCount(4);
  // One redraw for each of the three calls 2, 2 and 4: setting the count it already has still
  // redraws.
  EXPECT_EQ(View.Calls(), std::vector<std::string>(3, "ShowPlayers()"));
  EXPECT_EQ(StateButCount(Game), state);
  EXPECT_EQ(Game.PlayerNames()[3], "Dan");
  EXPECT_EQ(Game.PlayerColors()[3], Grey);
}

TEST_F(TGameTest, RuleSettingsCallNoViewAndSurviveNewGame) {
  Game.SetMistakeRule(mrBackToPrevious);
  Game.SetArrivalRule(arExactRoll);
  // Covers both setters above; the log must be empty before the later steps add calls of their
  // own.
  EXPECT_TRUE(View.Calls().empty());
  Game.SetMistakeRule(mrBackThree);
  EXPECT_EQ(Game.MistakeRule(), mrBackThree);
  Game.SetPlayerCount(3);
  Game.RenamePlayer(2, "Ben");
  // The settings, count and name are set before this deal and read back after it, so a deal that
  // reset one of them would fail here.
  DealKnownBoard();
  EXPECT_EQ(Game.MistakeRule(), mrBackThree);
  EXPECT_EQ(Game.ArrivalRule(), arExactRoll);
  EXPECT_EQ(Game.PlayerCount(), 3);
  EXPECT_EQ(Game.PlayerNames()[2], "Ben");
  // Both rules take a new value again after the deal, which shows that the dealt board does not
  // freeze them.
  Game.SetMistakeRule(mrBackTwo);
  Game.SetArrivalRule(arMayPass);
  EXPECT_EQ(Game.MistakeRule(), mrBackTwo);
  EXPECT_EQ(Game.ArrivalRule(), arMayPass);
}
