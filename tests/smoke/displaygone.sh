#!/usr/bin/env bash
# The display going away during a game: the program's connection killed by
# the X server (as xkill does), and the X server itself ended. Each time the
# program must end within 10 s with status 69 (EX_UNAVAILABLE, a service it
# needs went away) and its one line on standard error, and, in the sanitizer
# build, without a report of the sanitizers.
#
# Usage: displaygone.sh PROGRAM LAYOUT_TOOL (the folder of PROGRAM must hold
# dices/ and help.html; LAYOUT_TOOL: mondakuru_layoutvars, see xsession.sh)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"

program=$(readlink -f "${1:?usage: displaygone.sh PROGRAM LAYOUT_TOOL}")
layout_tool=${2:?usage: displaygone.sh PROGRAM LAYOUT_TOOL}
dir=$(dirname "$program")
require_tools xdotool xwininfo import convert md5sum comm Xvfb
run_in_xvfb "$0" "$@"
read_layout "$layout_tool"

work=$(mktemp -d)
screen=$work/screen.png
server_pid=""
trap 'stop_app; [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

# Starts the program as start_app does, with its standard error kept in $work/err.
start_watched() {
  (cd "$dir" && QT_QPA_PLATFORM=xcb exec "$program") 2>"$work/err" &
  app_pid=$!
}

# Waits up to 10 s for the program to end after WHAT and checks its status,
# its line and that no sanitizer reported anything.
expect_display_lost() {
  local what=$1 deadline=$((SECONDS + 10)) status=0
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program still runs 10 s after $what"
    sleep 0.1
  done
  wait "$app_pid" || status=$?
  app_pid=""
  echo "after $what: status $status, standard error:"
  sed 's/^/  /' "$work/err"
  [ "$status" -eq 69 ] || fail "the program ended with status $status after $what, not 69"
  grep -qx 'mondakuru: the connection to the display was lost .*: the game ends\.' "$work/err" ||
    fail "the program did not say that the display was lost"
  grep -Eq 'Sanitizer|runtime error' "$work/err" && fail "a sanitizer reported something after $what"
  return 0
}

# A roll under way, then the program's connection killed by the server.
start_watched
find_window
start_roll
xdotool windowkill "$win" || fail "xdotool could not kill the connection of window $win"
expect_display_lost "its connection was killed"

# A server of its own, ended under the running program.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -noreset 2>"$work/server.err" &
server_pid=$!
exec 3>&-
deadline=$((SECONDS + 10))
until [ -s "$work/display" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the second X server did not start"
  sleep 0.1
done
export DISPLAY=:$(head -1 "$work/display")
start_watched
find_window
kill "$server_pid"
wait "$server_pid" 2>/dev/null
server_pid=""
expect_display_lost "the X server ended"
echo "PASS: connection killed during a roll, X server ended: status 69, one line, no sanitizer report"
