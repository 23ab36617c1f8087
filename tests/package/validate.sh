#!/usr/bin/env bash
# Validates one shipped file with its standard tool; any error or warning fails.
#
# Usage: validate.sh desktop|metainfo|help FILE
set -uo pipefail
kind=${1:?usage: validate.sh desktop|metainfo|help FILE}
file=${2:?usage: validate.sh desktop|metainfo|help FILE}

case $kind in
  desktop) tool=desktop-file-validate ;;
  metainfo) tool=appstreamcli ;;
  help) tool=tidy ;;
  *) echo "unknown kind: $kind" >&2; exit 2 ;;
esac
command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed" >&2; exit 77; }
[ -f "$file" ] || { echo "FAIL: $file is missing" >&2; exit 1; }

status=0
case $kind in
  # Any message, hints (such as several main categories) included, fails.
  desktop)
    out=$(desktop-file-validate "$file" 2>&1) || status=$?
    [ -n "$out" ] && status=1 ;;
  # Any issue, pedantic hints included, fails.
  metainfo)
    out=$(appstreamcli validate --pedantic --no-net --explain "$file" 2>&1) || status=$?
    grep -Eq '^[EWIP]: ' <<<"$out" && status=1 ;;
  # tidy prints nothing and exits 0 only for a page without errors or warnings.
  help)
    out=$(tidy -e -q "$file" 2>&1) || status=$?
    [ -n "$out" ] && status=1 ;;
esac
[ -n "$out" ] && echo "$out"
if [ "$status" -ne 0 ]; then
  echo "FAIL: $tool reports problems in $file" >&2
  exit 1
fi
echo "PASS: $tool accepts $file"
