#!/usr/bin/env bash
# Runs need_packages of scripts/common.sh with stand-ins for id, sudo and
# apt-get, and scripts/play without a display; checks what each says and does.
#
# Usage: scripts_test.sh SOURCE_DIR
set -uo pipefail
top=$(readlink -f "${1:?usage: scripts_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A package that is installed and one that cannot be.
present=bash
absent=mondakuru-no-such-package

# Makes folder BIN the whole PATH of the run: the real tools common.sh uses,
# an id that reports user id UID, an apt-get that notes its arguments and the
# DEBIAN_FRONTEND it sees, and, with SUDO=yes, a sudo that, like the real
# one, clears the environment.
make_bin() {
  local bin=$1 uid=$2 sudo=$3 tool
  rm -rf "$bin" && mkdir -p "$bin"
  for tool in dpkg-query grep dirname basename env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  printf '#!/bin/sh\necho %s\n' "$uid" >"$bin/id"
  printf '#!/bin/sh\necho "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset})" >>"%s"\n' "$work/calls" >"$bin/apt-get"
  if [ "$sudo" = yes ]; then
    printf '#!/bin/sh\necho "sudo" >>"%s"\nexec %s -i PATH="%s" "$@"\n' "$work/calls" "$(command -v env)" "$bin" >"$bin/sudo"
  fi
  chmod +x "$bin"/*
}

# Runs need_packages for $present and $absent with the given user id and
# sudo; leaves status, stderr and the noted calls in $work.
run_need() {
  make_bin "$work/bin" "$1" "$2"
  : >"$work/calls"
  (cd "$work" && PATH="$work/bin" /bin/bash -c \
    'source "$1/scripts/common.sh"; need_packages "$2" "$3"' scripts/play "$top" "$present" "$absent") \
    >"$work/out" 2>"$work/err"
  echo $? >"$work/status"
}

# Table: user id, sudo present, expected calls (one a line, $absent for the package).
cases=(
  "0|no|apt-get update -q (DEBIAN_FRONTEND=noninteractive)
apt-get install -y -q --no-install-recommends $absent (DEBIAN_FRONTEND=noninteractive)"
  "1000|yes|sudo
apt-get update -q (DEBIAN_FRONTEND=noninteractive)
sudo
apt-get install -y -q --no-install-recommends $absent (DEBIAN_FRONTEND=noninteractive)"
  "1000|no|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r uid sudo _ <<<"$case"
  expected=${case#*|*|}
  label="user $uid, sudo $sudo"
  run_need "$uid" "$sudo"
  calls=$(cat "$work/calls")
  [ "$calls" = "$expected" ] || fail "$label: calls were [$calls], not [$expected]"
  if [ -n "$expected" ]; then
    [ "$(cat "$work/status")" -eq 0 ] || fail "$label: need_packages failed: $(cat "$work/err")"
  else
    # No way to install: one sentence that names the missing package and the command, and a failure.
    err=$(cat "$work/err")
    echo "$label says: $err"
    [ "$(cat "$work/status")" -ne 0 ] || fail "$label: need_packages succeeded without installing"
    [ "$(grep -c . <<<"$err")" -eq 1 ] || fail "$label: the message is not one line"
    grep -q "apt-get install $absent'" <<<"$err" || fail "$label: the message does not say how to install $absent"
    grep -qw "$present" <<<"$err" && fail "$label: the message names the installed $present"
  fi
done

# scripts/play without a display: one sentence before anything is installed or built.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY bash "$top/scripts/play" >"$work/out" 2>"$work/err" || status=$?
echo "scripts/play without a display says: $(cat "$work/err")"
[ "$status" -ne 0 ] || fail "scripts/play without a display exited with 0"
[ ! -s "$work/out" ] || fail "scripts/play without a display printed: $(cat "$work/out")"
[ "$(grep -c . "$work/err")" -eq 1 ] && grep -q 'no display' "$work/err" ||
  fail "scripts/play without a display did not say so in one line"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: need_packages as root, through sudo and without either; scripts/play without a display"
