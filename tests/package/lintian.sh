#!/usr/bin/env bash
# Runs Debian's package checker on the built packages, pedantic and
# experimental tags included: any tag that is not overridden in debian/ with
# its reason fails.
#
# Usage: lintian.sh PACKAGE_DIR (the folder holding the .deb files)
set -uo pipefail
dir=${1:?usage: lintian.sh PACKAGE_DIR}
command -v lintian >/dev/null 2>&1 || { echo "SKIP: lintian is not installed" >&2; exit 77; }
debs=("$dir"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no .deb in $dir" >&2; exit 1; }

# Overridden tags are listed with O:, their reasons with N:.
out=$(lintian --pedantic --display-experimental --display-info --show-overrides "${debs[@]}" 2>&1)
status=$?
echo "$out" | grep -v '^running with root privileges'
tags=$(grep -E '^[EWIPX]: ' <<<"$out")
overridden=$(grep -c '^O: ' <<<"$out")
echo "lintian --pedantic -E on ${#debs[@]} packages: $(grep -c . <<<"$tags") tags, $overridden overridden"
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
  echo "FAIL: lintian reports tags that are neither fixed nor overridden" >&2
  exit 1
fi
echo "PASS: lintian --pedantic -E accepts ${debs[*]##*/}"
