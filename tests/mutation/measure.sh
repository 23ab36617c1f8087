#!/usr/bin/env bash
# Seeds one-line faults into spill/ and runs the window's tests on each:
# the offscreen window tests, the reliability tests of the real window
# (monkey, bad input, die files), and the smoke test of the real binary
# under its own Xvfb server per worker.
#
# Usage: tests/mutation/measure.sh MUTATE_PY WORK_DIR [mutate.py run options]
#   e.g. tests/mutation/measure.sh ../tools/mutate.py /tmp/m --sample 100 --seed 7
#        tests/mutation/measure.sh ../tools/mutate.py /tmp/m --keys-from survivors.txt
# Results go to WORK_DIR/results.jsonl; the summary, with the equivalent
# mutants of tests/mutation/equivalent.txt taken out:
#   python3 MUTATE_PY report WORK_DIR/results.jsonl --keys --equivalent tests/mutation/equivalent.txt
set -euo pipefail
tool=$(readlink -f "${1:?usage: measure.sh MUTATE_PY WORK_DIR [options]}")
work=$(readlink -m "${2:?usage: measure.sh MUTATE_PY WORK_DIR [options]}")
shift 2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Display numbers far from those xvfb-run -a picks; MONDAKURU_XVFB tells the
# smoke test that it already runs inside a server.
display_base=${MUTATE_DISPLAY_BASE:-370}
targets="mondakuru reliability_monkey reliability_badinput reliability_dicefile $(cd "$root/tests/spill" && ls ./*_test.cpp | sed 's|./\(.*\)_test.cpp|spill_\1_test|' | tr '\n' ' ')"
mkdir -p "$work"
exec python3 "$tool" run --project "$root" --files 'spill/**/*.cpp' \
  --work-dir "$work/copies" --workers "${MUTATE_WORKERS:-5}" --timeout 150 \
  --setup-cmd "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build -j2 --target $targets" \
  --build-cmd "cmake --build build -j2 --target $targets" \
  --test-cmd "cd build && QT_QPA_PLATFORM=offscreen ctest -j2 --stop-on-failure -R '^(spill_|reliability_(monkey|badinput|dicefile))' >/dev/null && xvfb-run -n \$(($display_base + MUTATE_WORKER)) -s '-screen 0 1600x900x24' env MONDAKURU_XVFB=1 ctest --stop-on-failure -R '^smoke_window' >/dev/null" \
  --out "$work/results.jsonl" "$@"
