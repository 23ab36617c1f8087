#!/usr/bin/env bash
# The real program on the screens of a desktop session, under the openbox
# window manager, started as a session starts it (QT_QPA_PLATFORM unset,
# XDG_SESSION_TYPE=x11). In every case the window with its frame must end
# wholly on the work area of one monitor (the room: the work area within the
# monitor, or the monitor where the work area is empty or too small), at its
# own size and place where that fits, else at the largest scale that fits
# and never smaller on the screen than the layout's smallest scale; then a
# turn is played with the mouse at the places where the window draws its
# controls (scaled by the window's size on the screen over its layout's).
# With MONDAKURU_SHOTS set to a folder, screenshots are kept there.
#
# Usage: fit.sh PROGRAM LAYOUT_TOOL CASE (the folder of PROGRAM must hold
# dices/; LAYOUT_TOOL: mondakuru_layoutvars, see xsession.sh). CASE is one of
# the names in the table below.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"
source "$here/screens.sh"

usage="usage: fit.sh PROGRAM LAYOUT_TOOL CASE"
program=$(readlink -f "${1:?$usage}")
layout_tool=${2:?$usage}
fit_case=${3:?$usage}
dir=$(dirname "$program")

# Each case: the Xvfb screen, then what it changes. xft: the desktop's
# Xft.dpi; panel: pixels openbox keeps free at the top; workarea: a
# _NET_WORKAREA set over openbox's; monitors: xrandr monitors on the one
# screen; mode: the screen's first size, then: its size once the game runs;
# factor: QT_SCALE_FACTOR; expect: own (its own size), fills (the largest
# scale that fits, to 4 px: the room lies a logical pixel in from each edge at a
# pixel ratio that is not whole), smallest (the smallest scale) or largest (the largest
# window Qt can make at the factor); room: X,Y,W,H where it is not the work
# area of the whole screen. menus=0: Qt's menus cannot show, and the window
# is closed through the window manager instead: Qt sizes a menu to the
# screen's available geometry, which it takes from _NET_WORKAREA as it is
# (an empty one gives every Qt program's menus no size). A factor below 1 is
# the layout's largest scale (Qt draws no widget below a pixel ratio of 1).
xft="" panel=0 workarea="" monitors="" mode="" then="" factor="" expect=fills room="" info=1 menus=1
case $fit_case in
  1600x900) xvfb_screen=1600x900 expect=own ;;
  1366x768 | 1280x800) xvfb_screen=$fit_case ;;
  1600x900_xft120) xvfb_screen=1600x900 xft=120 ;;
  1366x768_xft72) xvfb_screen=1366x768 xft=72 ;;
  1366x768_panel) xvfb_screen=1366x768 panel=100 ;;
  1600x700_panel) xvfb_screen=1600x700 panel=100 ;;
  workarea_empty) xvfb_screen=1024x600 workarea="0, 0, 0, 0" room=0,0,1024,600 info=0 menus=0 ;;
  workarea_beyond) xvfb_screen=1024x600 workarea="900, 0, 1024, 600" room=0,0,1024,600 ;;
  workarea_outside) xvfb_screen=1024x600 workarea="-100, -100, 500, 300" room=0,0,1024,600 ;;
  monitors) xvfb_screen=2944x1080 monitors="left:1024/271x600/159+0+0 right:1920/508x1080/286+1024+0"
    room=0,0,1024,600 ;;
  xrandr_smaller) xvfb_screen=1920x1080 mode=1024x600 then=800x480 ;;
  xrandr_larger) xvfb_screen=1920x1080 mode=1024x600 then=1920x1080 ;;
  factor_0.1) xvfb_screen=1024x600 factor=0.1 expect=smallest info=0 ;;
  factor_1e-5) xvfb_screen=1024x600 factor=1e-5 expect=smallest info=0 ;;
  *) fail "no case $fit_case" ;;
esac
xvfb_own=1
[ -z "$workarea$monitors$mode" ] && xvfb_own=""
require_tools xdotool xwininfo xprop xrandr import convert compare md5sum comm openbox
run_in_xvfb "$0" "$@"
read_layout "$layout_tool"

# Result cell 1 at its middle, and the middle of player 1's strike bar in it.
readonly cell_x=$((CELL_LEFT + CELL_WIDTH / 2)) cell_y=$((CELL_TOP + CELL_HEIGHT / 2))
readonly bar_y=$((CELL_TOP + MARK_OFFSET + MARK_HEIGHT / 2))

work=$(mktemp -d)
screen=$work/screen.png
trap 'stop_app; stop_wm; [ -z "$xft" ] || xprop -root -remove RESOURCE_MANAGER; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

[ -z "$xft" ] || set_xft_dpi "$xft"
[ -z "$mode" ] || set_mode "$mode"
for monitor in $monitors; do
  xrandr --setmonitor "${monitor%%:*}" "${monitor#*:}" none || fail "xrandr could not add the monitor $monitor"
done
desktops=4
[ "$panel" -eq 0 ] && [ -z "$workarea" ] || desktops=1
start_wm "$panel" "$desktops"
[ -z "$workarea" ] || set_workarea "$workarea"
[ -n "$factor" ] && app_env=("QT_SCALE_FACTOR=$factor")

smallest=$(awk -v p="$SMALLEST_SCALE_PERMILLE" -v w="$client_width" 'BEGIN { printf "%d", p * w / 1000 }')
placed=1 # the window is where the layout puts it, moved the least way into the room

# Prints why the window's size (read by wait_fit) is not what the case
# expects in the room X Y W H; nothing where it is.
size_check() {
  local rx=$1 ry=$2 rw=$3 rh=$4 want
  want=$(device "$((client_height + menu_height))")
  if [ $((win_h - want)) -lt -1 ] || [ $((win_h - want)) -gt 1 ]; then
    echo "the window's height is not its width's scale $scale of $((client_height + menu_height))"
    return
  fi
  case $expect in
    own)
      [ "$win_w" -eq "$client_width" ] && [ "$menu" -eq "$menu_height" ] ||
        { echo "the window is not at its own size $client_width x $((client_height + menu_height))"; return; }
      [ "$placed" -eq 0 ] && return
      want=$(clamp "$WINDOW_LEFT" "$rx" $((rx + rw - frame_w))),$(clamp "$WINDOW_TOP" "$ry" $((ry + rh - frame_h)))
      [ "$frame_x,$frame_y" = "$want" ] || echo "the frame is not at $want" ;;
    fills)
      [ "$win_w" -eq "$client_width" ] || [ "$frame_w" -ge $((rw - 4)) ] || [ "$frame_h" -ge $((rh - 4)) ] ||
        { echo "the window is smaller than the room needs"; return; }
      [ $((win_w - smallest)) -ge -1 ] || echo "the window is smaller than the smallest scale's $smallest px" ;;
    smallest)
      [ $((win_w - smallest)) -ge -1 ] && [ $((win_w - smallest)) -le 1 ] ||
        echo "the window is not the smallest scale's $smallest px wide" ;;
    largest)
      want=$(awk -v f="$factor" 'BEGIN { printf "%d", 16777215 * f + 0.5 }')
      [ $((win_w - want)) -ge -1 ] && [ $((win_w - want)) -le 1 ] ||
        echo "the window is not Qt's largest widget, $want px wide at the factor $factor" ;;
  esac
}

# Waits until the window lies in the room at the size the case expects.
check_fit() {
  wait_fit "$1" size_check
  snap
  keep_shot "$fit_case-$1"
}

start_app "$dir" "$program"
find_window
check_fit start
[ "$expect" = largest ] || check_start_screen
if [ -n "$then" ]; then
  press_start
  before=$frame_x,$frame_y
  set_mode "$then"
  check_fit "after xrandr to $then"
  # A screen that grew leaves the window where it was.
  [ "$fit_case" != xrandr_larger ] || [ "$frame_x,$frame_y" = "$before" ] ||
    fail "after xrandr to $then the frame moved from $before to $frame_x,$frame_y"
  roll_dice "$dir/dices"
elif [ "$expect" = largest ]; then
  echo "too small on the screen to play: only its place and size are checked"
else
  roll_once "$dir/dices"
fi
if [ "$expect" != largest ]; then
  click "$cell_x" "$cell_y"
  wait_pixel "$cell_x" "$bar_y" "#FF0000" || fail "clicking result cell 1 drew no strike bar of player 1"
  sum=$(region_sum "$panel_x" "$panel_y" "$panel_w" "$panel_h")
  click "$start_x" "$start_y"
  wait_region_change "$panel_x" "$panel_y" "$panel_w" "$panel_h" "$sum" ||
    fail "pressing Weider after the answer changed nothing in the turn panel"
fi
if [ -n "$monitors" ]; then
  # Onto the right monitor: fitted to that one.
  xdotool windowmove "$win" 1100 40
  room=1024,0,1920,1080 expect=own placed=0
  check_fit "moved to the right monitor"
fi
[ "$info" -eq 0 ] || check_info_box
if [ "$menus" -eq 1 ]; then
  quit_by_menu
else
  close_by_window_manager
fi
played="and a turn played by mouse"
[ "$expect" = largest ] && played="too small to play"
echo "PASS: $fit_case: the window (scale $scale) lies with its frame in the room, $played"
