// The board checker itself: it accepts a board that fills every quota and
// names the rule a changed board breaks.
#include "boardrules.h"
#include "quotaboard.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TBoardCase {
  // Also becomes part of the test's name, so it must be unique and hold no spaces.
  const char* Name;
  int Field; // the field given another task
  TTask Task;
  const char* Fault; // part of the fault named; empty when the board is kept
};

// googletest finds this by its name and argument types, and so prints a case by its name instead
// of as raw bytes.
void PrintTo(const TBoardCase& c, std::ostream* os) {
  *os << c.Name;
}

class TBoardCheck : public testing::TestWithParam<TBoardCase> {};

// Field 9 holds 9 + 19 (sum 28), field 27 7 + 13 and field 28 8 + 12 (both 20).
TEST_P(TBoardCheck, FindsTheBrokenRule) {
  TBoard board = UnshuffledBoard(FullQuotaPairs);
  ASSERT_EQ(BoardFault(board), "") << "the full board itself";
  board[GetParam().Field] = GetParam().Task;
  const std::string fault = BoardFault(board);
  // An empty text needs its own branch: find would match it in any fault, and a refused board
  // would pass.
  if (*GetParam().Fault == '\0')
    EXPECT_EQ(fault, "");
  else
    EXPECT_NE(fault.find(GetParam().Fault), std::string::npos) << fault;
}

// In the quota cases field 28 gives up one of the two sums of 20 and takes a sum the board is
// already full of. A third 20 must come from field 9 instead, which leaves both in place. Mirror
// puts 12 + 8 for 7 + 13, so the sums of 20 stay at two and only the pair check can object.
// DoubleMissing puts the free sum 19 on field 1, so the fault shows only in the final count of
// doubles.
INSTANTIATE_TEST_SUITE_P(Quotas, TBoardCheck,
                         testing::Values(TBoardCase{"FreeSumNineteen", 28, {7, 12}, ""},
                                         TBoardCase{"TwoTwentyEights", 9, {7, 12}, ""},
                                         TBoardCase{"ThirdTwenty", 9, {9, 11}, "sum 20"},
                                         TBoardCase{"ThirdTwentyOne", 28, {9, 12}, "sum 21"},
                                         TBoardCase{"ThirdTwentyTwo", 28, {8, 14}, "sum 22"},
                                         TBoardCase{"ThirdTwentyThree", 28, {9, 14}, "sum 23"},
                                         TBoardCase{"FourthTwentyFour", 28, {9, 15}, "sum 24"},
                                         TBoardCase{"FourthTwentyFive", 28, {12, 13}, "sum 25"},
                                         TBoardCase{"FourthTwentySix", 28, {9, 17}, "sum 26"},
                                         TBoardCase{"FourthTwentySeven", 28, {13, 14}, "sum 27"},
                                         TBoardCase{"FourthTwentyEight", 28, {12, 16}, "sum 28"},
                                         TBoardCase{"SecondTwentyNine", 28, {13, 16}, "sum 29"},
                                         TBoardCase{"SecondThirty", 28, {11, 19}, "sum 30"},
                                         TBoardCase{"Mirror", 27, {12, 8}, "same pair"},
                                         TBoardCase{"Ten", 28, {10, 12}, "a 10"},
                                         TBoardCase{"DoubleMissing", 1, {7, 12}, "double 7 + 7"}),
                         [](const testing::TestParamInfo<TBoardCase>& info) { return info.param.Name; });

} // namespace
