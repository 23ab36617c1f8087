/*
 * Each check gives back the first fault it meets as text, and an empty string when there is none.
 * BoardFault goes through the task fields once, judging each task alone before counting its sum
 * and its double and comparing it with the earlier fields. The doubles are checked last, since a
 * missing one shows only after the whole board is counted. CaptionFault stands apart and compares
 * texts only.
 */
#include "boardrules.h"

#include <algorithm>

namespace {

// The eight doubles A + A that stand once each on every board.
constexpr std::array<int, 8> Doubles = {7, 8, 9, 11, 12, 13, 14, 15};

// The dealing rules' table: at most Most tasks of one board share a sum from
// From to To.
struct TSumQuota {
  int From;
  int To;
  int Most;
};
constexpr TSumQuota SumQuotas[] = {
    {11, 23, 2},
    {24, 28, 3},
    {29, 30, 1},
};

// How many tasks may have the sum s; none for a sum outside the table.
int MostWithSum(int s) {
  // Both ends of a range count: 23 still gives 2, 24 already gives 3.
  for (const TSumQuota& quota : SumQuotas)
    if (s >= quota.From && s <= quota.To)
      return quota.Most;
  return 0;
}

std::string Show(int field, const TTask& t) {
  return "field " + std::to_string(field) + " holds " + std::to_string(t.A) + " + " + std::to_string(t.B);
}

bool InRange(int n) {
  return n >= SmallestAddend && n <= LargestAddend && n != ExcludedAddend;
}

std::string TaskFault(int field, const TTask& t) {
  if (!InRange(t.A) || !InRange(t.B) || t.A + t.B > LargestSum)
    return Show(field, t) + ": a number outside " + std::to_string(SmallestAddend) + ".." +
           std::to_string(LargestAddend) + ", a " + std::to_string(ExcludedAddend) + " or a sum above " +
           std::to_string(LargestSum);
  if (t.A == t.B && std::find(Doubles.begin(), Doubles.end(), t.A) == Doubles.end())
    return Show(field, t) + ": a double that is not dealt";
  return {};
}

} // namespace

std::string BoardFault(const TBoard& tasks) {
  for (int f : {StartField, GoalField})
    if (tasks[f].A != 0 || tasks[f].B != 0)
      return Show(f, tasks[f]) + " instead of 0 + 0";
  std::array<int, LargestSum + 1> perSum{};
  std::array<int, LargestAddend + 1> perDouble{};
  // TaskFault must come first: it refuses sums above LargestSum and addends above LargestAddend,
  // which would index past the end of the two counters.
  for (int f = FirstTaskField; f <= LastTaskField; ++f) {
    const TTask& t = tasks[f];
    if (std::string fault = TaskFault(f, t); !fault.empty())
      return fault;
    if (t.A == t.B)
      ++perDouble[t.A];
    if (++perSum[t.A + t.B] > MostWithSum(t.A + t.B))
      return Show(f, t) + ": too many tasks with the sum " + std::to_string(t.A + t.B);
    // Order does not matter: 7 + 9 and 9 + 7 are the same pair. Looking back only at earlier
    // fields keeps a task from matching itself.
    for (int g = FirstTaskField; g < f; ++g)
      if ((tasks[g].A == t.A && tasks[g].B == t.B) || (tasks[g].A == t.B && tasks[g].B == t.A))
        return Show(f, t) + ", the same pair as field " + std::to_string(g);
  }
  // A repeated double has already failed above, by its sum or as the same pair, so the count
  // reported here is 0.
  for (int a : Doubles)
    if (perDouble[a] != 1)
      return "the double " + std::to_string(a) + " + " + std::to_string(a) + " stands " +
             std::to_string(perDouble[a]) + " times";
  return {};
}

std::string CaptionFault(const TBoard& tasks, const std::array<std::string, FieldCount>& captions) {
  for (int f = 0; f < FieldCount; ++f) {
    const std::string want = f == StartField ? "START"
                             : f == GoalField
                                 ? "ZIEL"
                                 : std::to_string(tasks[f].A) + " + " + std::to_string(tasks[f].B);
    if (captions[f] != want)
      return "field " + std::to_string(f) + " reads \"" + captions[f] + "\", not \"" + want + "\"";
  }
  return {};
}
