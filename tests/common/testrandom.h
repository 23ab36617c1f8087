// Random sources shared by the tests: a small seeded generator for runs that
// need a repeatable spread of values, and the check every scripted source
// applies to the value it is to hand out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// Random(n) from a 64-bit linear congruential generator: the same seed gives
// the same values on every machine. Pass it to TGame or TfQuib by value.
class TSmallRandom {
public:
  explicit TSmallRandom(std::uint64_t seed) : FState(seed) {}

  // 0 <= r < n; throws std::logic_error for n < 1.
  int operator()(int n) {
    if (n < 1)
      throw std::logic_error("Random(" + std::to_string(n) + ") asked for");
    FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((FState >> 33) % static_cast<std::uint64_t>(n));
  }

private:
  std::uint64_t FState;
};

// Why the scripted `value` cannot answer Random(n), the `call`-th draw
// (counted from 1); empty when it lies in 0..n-1. A script that does not fit
// the draws the rules make is a fault of the test, reported as such.
inline std::string ScriptFault(int value, int n, std::size_t call) {
  if (value >= 0 && value < n)
    return {};
  return "scripted value " + std::to_string(value) + " is outside Random(" + std::to_string(n) + "), call " +
         std::to_string(call);
}
