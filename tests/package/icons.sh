#!/usr/bin/env bash
# Renders the icon sizes afresh with data/icons.sh and checks that they are
# the shipped PNG files byte for byte, and that the script makes every size
# data/ ships and none more.
#
# Usage: icons.sh SOURCE_DIR
set -uo pipefail
source_dir=$(readlink -f "${1:?usage: icons.sh SOURCE_DIR}")
command -v rsvg-convert >/dev/null 2>&1 || { echo "SKIP: rsvg-convert is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

sh "$source_dir/data/icons.sh" "$work" || fail "data/icons.sh failed"
made=$(cd "$work" && ls mondakuru-*.png)
shipped=$(cd "$source_dir/data" && ls mondakuru-*.png)
[ "$made" = "$shipped" ] || fail "data/icons.sh makes [$(echo $made)], data/ ships [$(echo $shipped)]"
for png in $made; do
  cmp -s "$work/$png" "$source_dir/data/$png" ||
    fail "data/$png is not what data/icons.sh renders; run sh data/icons.sh to renew it"
  echo "identical: $png ($(file -b "$work/$png" | cut -d, -f2 | tr -d ' '))"
done
echo "PASS: the shipped icons are data/icons.sh's rendering of data/mondakuru.svg"
