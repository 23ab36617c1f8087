#!/usr/bin/env bash
# Builds, in build/ of a copy measure.sh made, what runtests.sh runs: the
# program, the seeded game of the screen reader test, the reliability tests
# of the real window and every window test of tests/spill.
set -euo pipefail
targets=(mondakuru mondakuru_seeded reliability_monkey reliability_badinput reliability_dicefile reliability_names)
for test in tests/spill/*_test.cpp; do
  name=${test##*/}
  targets+=("spill_${name%.cpp}")
done
exec cmake --build build -j2 --target "${targets[@]}"
