#!/usr/bin/env bash
# Starting without a display: the program, and the launcher installed from the
# build tree, must say in one line on standard error what is missing and how
# to run it, follow it with the toolkit's own messages that tell why (each
# line indented by two spaces), print nothing else, and end with status 1
# (not be aborted by the toolkit) when DISPLAY is unset, when it names no
# running X server, and when QT_QPA_PLATFORM names a window system that
# cannot start.
#
# Usage: nodisplay.sh PROGRAM BUILD_DIR
set -uo pipefail

program=$(readlink -f "${1:?usage: nodisplay.sh PROGRAM BUILD_DIR}")
build=${2:?usage: nodisplay.sh PROGRAM BUILD_DIR}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install into a scratch folder failed"
launcher=$work/prefix/bin/mondakuru
[ -x "$launcher" ] || fail "no launcher was installed"

# A display number no X server listens on.
unused=4093
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
  unused=$((unused + 1))
done

# check WHAT WORDS REASON ENV... COMMAND: runs COMMAND with the environment
# changed by ENV (env's arguments) and checks status 1, no output, and on
# standard error one line that starts with "mondakuru: " and holds WORDS,
# then only lines indented by two spaces, among them the toolkit's REASON.
check() {
  local what=$1 words=$2 reason=$3 status=0
  shift 3
  (cd "$work" && exec timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@") \
    >"$work/out" 2>"$work/err" || status=$?
  echo "$what: status $status, says:"
  cat "$work/err"
  [ "$status" -eq 1 ] || fail "$what ended with status $status, not 1"
  [ ! -s "$work/out" ] || fail "$what printed on standard output: $(cat "$work/out")"
  head -1 "$work/err" | grep -q "^mondakuru: .*$words" || fail "$what did not say \"$words\" first"
  tail -n +2 "$work/err" | grep -qv '^  ' && fail "$what said more than its line and the toolkit's reasons"
  tail -n +2 "$work/err" | grep -qF "  $reason" || fail "$what did not give the toolkit's reason \"$reason\""
  return 0
}

for start in "$program" "$launcher"; do
  name=program
  [ "$start" = "$launcher" ] && name=launcher
  check "$name without DISPLAY" "DISPLAY is not set" "qt.qpa.xcb: could not connect to display" "$start"
  check "$name with DISPLAY=:$unused" "display \":$unused\" named by DISPLAY cannot be reached" \
    "qt.qpa.xcb: could not connect to display :$unused" DISPLAY=":$unused" "$start"
  check "$name with QT_QPA_PLATFORM=nosuch" "\"nosuch\" named by QT_QPA_PLATFORM cannot start" \
    "qt.qpa.plugin: Could not find the Qt platform plugin \"nosuch\"" QT_QPA_PLATFORM=nosuch DISPLAY=":$unused" "$start"
done
echo "PASS: the program and the launcher without a display, with an unreachable one and with an unknown window system: each time its line first, the toolkit's reason after it"
