#!/usr/bin/env bash
# The window's size in tests/common/clientsize.sh, which the benchmark
# scripts read as it stands (bench/xvfbtools.py), must be the window's own:
# every assignment in it is the one the layout tool prints.
#
# Usage: layoutcopy.sh LAYOUT_TOOL (mondakuru_layoutvars, see xsession.sh)
set -uo pipefail
tool=${1:?usage: layoutcopy.sh LAYOUT_TOOL}
copy=$(cd "$(dirname "${BASH_SOURCE[0]}")/../common" && pwd)/clientsize.sh

layout=$("$tool") || { echo "FAIL: the layout tool $tool failed" >&2; exit 1; }
assignments=$(grep -v '^#' "$copy" | grep =)
[ -n "$assignments" ] || { echo "FAIL: $copy assigns nothing" >&2; exit 1; }
failed=0
while IFS= read -r line; do
  if grep -qxF "$line" <<<"$layout"; then
    echo "same: $line"
  else
    echo "FAIL: clientsize.sh says $line, the layout $(grep "^${line%%=*}=" <<<"$layout" || echo "has no ${line%%=*}")" >&2
    failed=1
  fi
done <<<"$assignments"
[ "$failed" -eq 0 ] || exit 1
echo "PASS: tests/common/clientsize.sh holds the window's size from spill/tables/layout.h"
