#!/usr/bin/env bash
# Smoke test of the real program: starts it under Xvfb in the folder that
# holds dices/ and help.html, checks the window's size and looks, asks for
# the help page, plays one roll with the mouse and leaves through
# "Spill" → "Verloossen"; then starts it again and destroys its window
# through the X server during a roll; last, starts it in a folder whose die
# pictures are named pipes, rolls and leaves through "Verloossen".
#
# Usage: smoke.sh PROGRAM LAYOUT_TOOL (the folder of PROGRAM must hold dices/
# and help.html; LAYOUT_TOOL: mondakuru_layoutvars, see xsession.sh)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"

program=$(readlink -f "${1:?usage: smoke.sh PROGRAM LAYOUT_TOOL}")
layout_tool=${2:?usage: smoke.sh PROGRAM LAYOUT_TOOL}
dir=$(dirname "$program")
require_tools xdotool xwininfo import convert compare md5sum comm
run_in_xvfb "$0" "$@"
read_layout "$layout_tool"

for face in 1 2 3 4 5 6; do
  [ -f "$dir/dices/dice$face.jpg" ] || fail "$dir/dices/dice$face.jpg is missing"
done
[ -f "$dir/help.html" ] || fail "$dir/help.html is missing"

work=$(mktemp -d)
screen=$work/screen.png
trap 'stop_app; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

start_app "$dir" "$program"
find_window
check_geometry
check_start_screen
open_help "$dir/help.html"
roll_once "$dir/dices"
quit_by_menu
start_app "$dir" "$program"
find_window
destroy_during_roll
mkdir -p "$work/pipes/dices"
for face in 1 2 3 4 5 6; do
  mkfifo "$work/pipes/dices/dice$face.jpg" || fail "could not make a named pipe"
done
start_app "$work/pipes" "$program"
find_window
roll_behind_error_box
quit_by_menu
echo "PASS: window, board, pawn, help page, one roll, Verloossen, window destroyed during a roll, pipes as die pictures"
