#!/usr/bin/env bash
# The real program on a screen of the given size under the openbox window
# manager: the window and its frame must lie wholly on the screen, drawn at
# its own size where that fits (at the place the layout names) and smaller
# where it does not; then one whole turn is played with the mouse at the
# places where the window draws its controls, and the "Info" box must lie on
# the screen too. With MONDAKURU_SHOTS set to a folder, the screenshots of
# the window and of the box are kept there. With XFT_DPI the desktop's X
# resources set Xft.dpi, which Qt scales the window by (120: 1.25 times):
# the fit must take that scale into account. With PANEL the window manager
# keeps that many pixels at the top of the screen free (as for a panel): the
# window must lie in the rest, the work area (of the one desktop there is).
#
# Usage: fit.sh PROGRAM LAYOUT_TOOL WIDTHxHEIGHT [XFT_DPI [PANEL]] (the folder
# of PROGRAM must hold dices/; LAYOUT_TOOL: mondakuru_layoutvars, see xsession.sh)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xsession.sh"

usage="usage: fit.sh PROGRAM LAYOUT_TOOL WIDTHxHEIGHT [XFT_DPI [PANEL]]"
program=$(readlink -f "${1:?$usage}")
layout_tool=${2:?$usage}
xvfb_screen=${3:?$usage}
xft_dpi=${4:-} panel=${5:-0}
screen_w=${xvfb_screen%x*} screen_h=${xvfb_screen#*x}
dir=$(dirname "$program")
require_tools xdotool xwininfo xprop import convert compare md5sum comm openbox
run_in_xvfb "$0" "$@"
read_layout "$layout_tool"

# The window's own place in the layout, and the farthest edges of its controls.
readonly own_left=$WINDOW_LEFT own_top=$WINDOW_TOP right_edge=$FAR_RIGHT bottom_edge=$FAR_BOTTOM
# Result cell 1 at its middle, and the middle of player 1's strike bar in it.
readonly cell_x=$((CELL_LEFT + CELL_WIDTH / 2)) cell_y=$((CELL_TOP + CELL_HEIGHT / 2))
readonly bar_y=$((CELL_TOP + MARK_OFFSET + MARK_HEIGHT / 2))

work=$(mktemp -d)
screen=$work/screen.png
trap 'stop_app; [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid"; [ -z "$xft_dpi" ] || xprop -root -remove RESOURCE_MANAGER; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

# The desktop's resources as xrdb leaves them at the session's start, before
# the window manager, one a line; only a line that starts with "Xft.dpi:"
# sets the resolution.
user_scale=1
if [ -n "$xft_dpi" ]; then
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER \
    "$(printf 'Xcursor.size:\t24\nXTerm*Xft.dpi:\t96\nXft.dpi:\t%s\nXft.hinting:\t1' "$xft_dpi")" ||
    fail "could not set the X resources"
  user_scale=$(awk -v d="$xft_dpi" 'BEGIN { printf "%.6f", d / 96 }')
fi
# One desktop where a panel is kept free, as on a simple desktop; else openbox's own four.
desktops=4
[ "$panel" -eq 0 ] || desktops=1
sed -e "/<margins>/,/<\/margins>/s|<top>[0-9]*</top>|<top>$panel</top>|" \
  -e "/<desktops>/,/<\/desktops>/s|<number>[0-9]*</number>|<number>$desktops</number>|" \
  /etc/xdg/openbox/rc.xml >"$work/rc.xml" ||
  fail "no openbox configuration to start from"
xprop -root -remove _NET_SUPPORTING_WM_CHECK # left by a window manager before on the same server
openbox --config-file "$work/rc.xml" >/dev/null 2>&1 &
wm_pid=$!
deadline=$((SECONDS + 10))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  [ "$SECONDS" -lt "$deadline" ] || fail "openbox did not start"
  sleep 0.1
done

keep_shot() {
  [ -n "${MONDAKURU_SHOTS:-}" ] && mkdir -p "$MONDAKURU_SHOTS" && cp "$screen" "$MONDAKURU_SHOTS/$1-$xvfb_screen.png"
  return 0
}

# Checks that the window with frame extents (left, right, top, bottom) lies on the screen.
check_on_screen() {
  local id=$1 what=$2 info x y w h extents l r t b
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$what: $w x $h at $x,$y, frame $l,$r,$t,$b on a $screen_w x $screen_h screen below $panel px kept free"
  [ $((x - l)) -ge 0 ] && [ $((y - t)) -ge "$panel" ] && [ $((x + w + r)) -le "$screen_w" ] &&
    [ $((y + h + b)) -le "$screen_h" ] || fail "$what with its frame does not lie on the screen"
  frame_left=$((x - l)) frame_top=$((y - t))
}

start_app "$dir" "$program"
find_window
check_on_screen "$win" "window"
if awk -v s="$user_scale" -v w=$((own_left + client_width + 2 * 8)) -v h=$((own_top + client_height + menu_height + 64 + panel)) \
  -v sw="$screen_w" -v sh="$screen_h" 'BEGIN { exit !(w * s <= sw && h * s <= sh) }'; then
  # Room to spare: the window as the layout has it.
  [ "$user_scale" = 1 ] || fail "this case needs a screen too small for the window at the desktop's scale"
  check_geometry
  [ "$frame_left,$frame_top" = "$own_left,$own_top" ] ||
    fail "the frame is at $frame_left,$frame_top, not at $own_left,$own_top"
else
  awk -v s="$scale" -v u="$user_scale" 'BEGIN { exit !(s < u) }' ||
    fail "the window is not drawn smaller than the desktop's scale $user_scale on a $xvfb_screen screen"
  [ "$win_h" -eq "$(device $((client_height + menu_height)))" ] ||
    fail "the window is $win_h px high: not its width's scale $scale of $((client_height + menu_height))"
fi
[ $((win_x + $(device_x "$right_edge"))) -le "$screen_w" ] && [ $((win_y + $(device_y "$bottom_edge"))) -le "$screen_h" ] ||
  fail "the controls reach beyond the screen"
check_start_screen
keep_shot window
roll_once "$dir/dices"
click "$cell_x" "$cell_y"
wait_pixel "$cell_x" "$bar_y" "#FF0000" || fail "clicking result cell 1 drew no strike bar of player 1"
sum=$(region_sum "$panel_x" "$panel_y" "$panel_w" "$panel_h")
click "$start_x" "$start_y"
wait_region_change "$panel_x" "$panel_y" "$panel_w" "$panel_h" "$sum" ||
  fail "pressing Weider after the answer changed nothing in the turn panel"
keep_shot turn
# "Hëllef" → "Info", by the keyboard from the menu "Spill".
open_game_menu
known=$(visible_windows)
xdotool key Left
wait_new_window "$known" || fail "the menu \"Hëllef\" did not open"
known=$(visible_windows)
xdotool key Down Return
deadline=$((SECONDS + 5))
until box=$(xdotool search --onlyvisible --name '^Info "Talvenko"$' 2>/dev/null | head -1) && [ -n "$box" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no box \"Info\" came up"
  sleep 0.1
done
until xprop -id "$box" _NET_FRAME_EXTENTS | grep -q =; do # framed by openbox
  [ "$SECONDS" -lt "$deadline" ] || fail "the box \"Info\" got no frame"
  sleep 0.1
done
check_on_screen "$box" "the box \"Info\""
snap
keep_shot info
xdotool key Return
quit_by_menu
echo "PASS: on a $xvfb_screen screen${xft_dpi:+ at Xft.dpi $xft_dpi}, $panel px at the top kept free, the window (scale $scale) and its box lie on the screen, and a turn played by mouse"
