#!/usr/bin/env bash
# The real program's fit at the start of a desktop session, under openbox,
# started as a session starts it (QT_QPA_PLATFORM unset, XDG_SESSION_TYPE=x11)
# on a 1366 x 768 screen, where the frame decides the scale. CASE:
#   race    four times, the program started the moment openbox has announced
#           itself (a new openbox each time): the window must end fitted to
#           the frame openbox gives it, whenever that arrives;
#   latewm  the program started before any window manager, openbox after it
#           has shown its window: the frame comes late, and the fit follows;
#   noroom  the desktop's Xft.dpi 1e9, which makes Qt's pixel ratio about
#           1e7 and its screen 0 x 0 pixels: the program must end within
#           10 s with status 78 and a line that says why, not run on
#           without a window.
#
# Usage: fitstart.sh PROGRAM LAYOUT_TOOL CASE (see fit.sh)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/screens.sh"

usage="usage: fitstart.sh PROGRAM LAYOUT_TOOL CASE"
program=$(readlink -f "${1:?$usage}")
layout_tool=${2:?$usage}
start_case=${3:?$usage}
dir=$(dirname "$program")
xvfb_screen=1366x768 xvfb_own=1
require_tools xdotool xwininfo xprop openbox
run_in_xvfb "$0" "$@"
read_layout "$layout_tool"

work=$(mktemp -d)
screen=$work/screen.png
trap 'stop_app; stop_wm; xprop -root -remove RESOURCE_MANAGER; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP
room="" fit_case=$start_case

# Prints why the window (read by wait_fit) does not fill the room X Y W H at
# the largest scale that fits; nothing where it does.
fills_room() {
  local rw=$3 rh=$4
  [ "$frame_w" -ge $((rw - 1)) ] || [ "$frame_h" -ge $((rh - 1)) ] ||
    echo "the window with its frame is smaller than the room needs"
}

case $start_case in
  race)
    for run in 1 2 3 4; do
      start_wm 0 4
      start_app "$dir" "$program"
      find_window
      wait_fit "start $run" fills_room
      quit_by_menu
      stop_wm
    done ;;
  latewm)
    start_app "$dir" "$program"
    find_window
    echo "unframed: window $win_w x $win_h at $win_x,$win_y"
    start_wm 0 4
    wait_fit "framed late" fills_room
    quit_by_menu ;;
  noroom)
    set_xft_dpi 1e9
    start_app "$dir" "$program"
    expect_status=0
    deadline=$((SECONDS + 10))
    while kill -0 "$app_pid" 2>/dev/null; do
      [ "$SECONDS" -lt "$deadline" ] || fail "at Xft.dpi 1e9 the program still runs after 10 s"
      sleep 0.1
    done
    wait "$app_pid" || expect_status=$?
    app_pid=""
    [ "$expect_status" -eq 78 ] || fail "at Xft.dpi 1e9 the program ended with status $expect_status, not 78"
    grep -q '^mondakuru: the window cannot be shown: ' "$work/app.err" ||
      fail "at Xft.dpi 1e9 the program did not say why it ended: $(cat "$work/app.err")"
    echo "at Xft.dpi 1e9: $(grep '^mondakuru:' "$work/app.err")" ;;
  *) fail "no case $start_case" ;;
esac
echo "PASS: $start_case"
