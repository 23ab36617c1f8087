#!/usr/bin/env bash
# Seeds one-line faults into spill/ and runs the window's tests on each (see
# runtests.sh): the offscreen window tests, the reliability tests of the real
# window, the program without a display, a turn through the screen reader's
# bus, the name boxes as Orca reads them, and the real program on Xvfb servers of its own, per worker, at three
# screen sizes.
#
# Usage: tests/mutation/measure.sh MUTATE_PY WORK_DIR [mutate.py run options]
#   e.g. tests/mutation/measure.sh ../tools/mutate.py /tmp/m --sample 100 --seed 31
#        tests/mutation/measure.sh ../tools/mutate.py /tmp/m --keys-from survivors.txt
# MUTATE_WORKERS sets the number of workers (5), MUTATE_A11Y_GAME=1 adds the
# whole game by keys with Orca (about a minute a mutant: for survivors).
# Results go to WORK_DIR/results.jsonl (MUTATE_OUT names another file); the
# summary, with the equivalent mutants of tests/mutation/equivalent.txt taken out:
#   python3 MUTATE_PY report WORK_DIR/results.jsonl --keys --equivalent tests/mutation/equivalent.txt
# The list is keyed by file@HASH, which edits elsewhere in a file leave valid;
# after edits to the lines listed, or code moved to other files, rekey it with
#   python3 tests/mutation/rekey.py MUTATE_PY
# (it names what it cannot find; this script warns first when keys are stale).
# The listed faults again, e.g. after a change to the tests:
#   tests/mutation/measure.sh MUTATE_PY /tmp/m \
#     --keys-from <(python3 tests/mutation/rekey.py MUTATE_PY --positions)
# Only some files: --lines 'spill/scene/*.cpp' (a glob, optionally :FROM-TO).
set -euo pipefail
tool=$(readlink -f "${1:?usage: measure.sh MUTATE_PY WORK_DIR [options]}")
work=$(readlink -m "${2:?usage: measure.sh MUTATE_PY WORK_DIR [options]}")
shift 2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if ! stale=$(python3 "$root/tests/mutation/rekey.py" "$tool" --check 2>&1); then
  printf '%s\nmeasure.sh: equivalent.txt is stale; rekey it: python3 tests/mutation/rekey.py %s\n' \
    "$stale" "$tool" >&2
fi
mkdir -p "$work"
exec python3 "$tool" run --project "$root" --files 'spill/**/*.cpp' \
  --work-dir "$work/copies" --workers "${MUTATE_WORKERS:-5}" --timeout "${MUTATE_TIMEOUT:-240}" \
  --setup-cmd "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build -j2" \
  --build-cmd "bash tests/mutation/build.sh" \
  --test-cmd "bash tests/mutation/runtests.sh" \
  --out "${MUTATE_OUT:-$work/results.jsonl}" "$@"
