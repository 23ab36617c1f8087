// A cheap deterministic random source for the benchmarks (64-bit LCG, high
// bits), so that timings do not depend on the program's clock-seeded engine.
#pragma once

#include <cstdint>

struct TLcg {
  std::uint64_t State = 0x853c49e6748fea9bULL;
  // 0 <= result < n, like the model's random source.
  int operator()(int n) {
    State = State * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((State >> 33) % static_cast<std::uint64_t>(n));
  }
};
