// Boards for the tests of the dealing rules.
#pragma once

#include "types.h"

#include <array>
#include <vector>

// Drawn pairs of fields 9..28, in drawing order, that fill the quota of every
// sum from 20 to 30 together with the doubles 11 + 11 to 15 + 15: three tasks
// with each sum from 24 to 28, two with each sum from 20 to 23, one with 29
// and one with 30. Each passes the rules at its first draw.
inline const std::vector<TTask> FullQuotaPairs = {
    {9, 19},  {17, 11},           // 28, with 14 + 14
    {12, 17},                     // 29
    {8, 19},  {18, 9},  {11, 16}, // 27
    {7, 19},  {18, 8},            // 26, with 13 + 13
    {7, 18},  {17, 8},  {9, 16},  // 25
    {17, 7},  {8, 16},            // 24, with 12 + 12
    {7, 16},  {15, 8},            // 23
    {7, 15},                      // 22, with 11 + 11
    {14, 7},  {8, 13},            // 21
    {7, 13},  {12, 8},            // 20
};

// The board before the shuffle: START, the eight doubles on fields 1..8
// (field + 6 twice, 15 + 15 on field 4), `pairs` on fields 9..28, ZIEL.
inline std::array<TTask, FieldCount> UnshuffledBoard(const std::vector<TTask>& pairs) {
  std::array<TTask, FieldCount> board{};
  for (int field = 1; field <= 8; ++field)
    board[field] = field == 4 ? TTask{15, 15} : TTask{field + 6, field + 6};
  for (int field = 9; field < GoalField && field - 9 < static_cast<int>(pairs.size()); ++field)
    board[field] = pairs[field - 9];
  return board;
}
