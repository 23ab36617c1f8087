# Drives the real Mondakuru window on an X server: sourced by the smoke test
# and the package test. Every wait polls with a deadline; nothing sleeps
# longer than a tenth of a second at a time.
#
# Places are client pixels of the window below the menu bar, as the window
# lays them out; the menu bar's height is added, and the window's scale
# applied (`scale`: screen pixels per window pixel, 1 where the window is
# drawn at its own size), when reading the screen or clicking. They come
# from the window's own layout tables: each script calls read_layout first.

# Reads the window's layout from TOOL (mondakuru_layoutvars, built with the
# tests from spill/tables/layout.h), which prints it as NAME=NUMBER lines,
# and sets the places that the functions below use.
read_layout() {
  local tool=$1 layout line
  layout=$("$tool") || fail "the layout tool $tool failed"
  while IFS= read -r line; do
    [[ $line =~ ^[A-Z][A-Z0-9_]*=-?[0-9]+$ ]] || fail "the layout tool printed '$line', not NAME=NUMBER"
    declare -g "$line"
  done <<<"$layout"
  # Window size below the menu bar.
  readonly client_width=$CLIENT_WIDTH client_height=$CLIENT_HEIGHT menu_height=$MENU_HEIGHT
  # Inside the silver board, halfway between its left edge and the first column of fields.
  readonly board_x=$(((BOARD_LEFT + START_TILE_LEFT) / 2)) board_y=$((BOARD_TOP + BOARD_HEIGHT / 2))
  # Inside pawn 1's triangle on START, at its centroid; on field f:
  # x = pawn_x + pitch·f (top row of the path).
  readonly pawn_x=$((PAWN_LEFT + PAWN_WIDTH / 2)) pawn_y=$((PAWN_TOP + PAWN_HEIGHT * 2 / 3)) pitch=$TILE_PITCH
  # Buttons, at their middle.
  readonly start_x=$((START_BUTTON_LEFT + START_BUTTON_WIDTH / 2)) start_y=$((START_BUTTON_TOP + START_BUTTON_HEIGHT / 2))
  readonly dice_x=$((DICE_BUTTON_LEFT + DICE_BUTTON_WIDTH / 2)) dice_y=$((DICE_BUTTON_TOP + DICE_BUTTON_HEIGHT / 2))
  # The die picture from its top-left corner.
  readonly die_x=$DIE_LEFT die_y=$DIE_TOP die_w=$DIE_WIDTH die_h=$DIE_HEIGHT
  # The turn panel from the round caption to the die picture's bottom and the dice button's right edge.
  readonly panel_x=$ROUND_CAPTION_LEFT panel_y=$ROUND_CAPTION_TOP
  readonly panel_w=$((DICE_BUTTON_LEFT + DICE_BUTTON_WIDTH - panel_x)) panel_h=$((DIE_TOP + DIE_HEIGHT - panel_y))
}

app_pid=""
win="" win_x=0 win_y=0 win_w=0 win_h=0 menu=0 scale=1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exits with 77 (test skipped) naming the first of the commands that is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
}

# Runs the calling script again inside a fresh Xvfb server (with RandR, so
# that xrandr can change its screen), unless it already runs in one, and ends
# with its status. A script that changes the server's screens or work area
# sets xvfb_own=1 first: it then always gets a server of its own, even where
# the caller shares one (MONDAKURU_XVFB). The server picks a free display
# number itself (-displayfd), so servers started at once by other test runs
# cannot meet on one number, as those of xvfb-run -a can.
run_in_xvfb() {
  if [ -n "${xvfb_own:-}" ]; then
    [ -n "${MONDAKURU_XVFB_OWN:-}" ] && return 0
  else
    [ -n "${MONDAKURU_XVFB:-}" ] && return 0
  fi
  require_tools Xvfb
  local numbers server status=0 deadline=$((SECONDS + 10))
  numbers=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1600x900}x24" +extension RANDR -nolisten tcp -noreset \
    3>"$numbers" 2>/dev/null &
  server=$!
  trap 'kill "$server" 2>/dev/null; rm -f "$numbers"' EXIT
  trap 'exit 143' TERM INT HUP
  until [ -s "$numbers" ]; do
    kill -0 "$server" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start"
    sleep 0.05
  done
  DISPLAY=:$(head -1 "$numbers") MONDAKURU_XVFB=1 MONDAKURU_XVFB_OWN=${xvfb_own:-} bash "$@" || status=$?
  exit "$status"
}

# Starts PROGRAM in folder DIR on the X server as a desktop session starts
# it: QT_QPA_PLATFORM unset, so that Qt chooses its platform itself, and
# XDG_SESSION_TYPE=x11; with the settings of the array app_env (NAME=VALUE)
# on top. An xdg-open of our own comes first in PATH: it notes what the
# program asks the desktop to open in $work/xdg-open.log instead of starting
# a viewer. The program's standard error is also kept in $work/app.err.
app_env=()
start_app() {
  local dir=$1 program=$2
  mkdir -p "$work/bin"
  cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>'$work/xdg-open.log'
STUB
  chmod +x "$work/bin/xdg-open"
  : >"$work/app.err"
  (cd "$dir" && exec env -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" XDG_SESSION_TYPE=x11 "${app_env[@]}" \
    "$program" 2> >(tee -a "$work/app.err" >&2)) &
  app_pid=$!
}

# Ends the program if it still runs; for traps.
stop_app() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  app_pid=""
}

# Waits up to 15 s for the visible window named exactly "Mondakuru" and reads its geometry.
find_window() {
  local deadline=$((SECONDS + 15))
  until win=$(xdotool search --onlyvisible --name '^Mondakuru$' 2>/dev/null | head -1) && [ -n "$win" ]; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window appeared"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window named Mondakuru appeared within 15 s"
    sleep 0.1
  done
  read_window
  echo "window $win at $win_x,$win_y, $win_w x $win_h (menu bar $menu px, scale $scale)"
}

# Reads the geometry of the window $win: its place and size on the screen,
# its scale (screen pixels per pixel of the layout) and its menu bar's height.
read_window() {
  local info
  info=$(xwininfo -id "$win")
  win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  win_w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  win_h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  scale=$(awk -v w="$win_w" -v c="$client_width" 'BEGIN { printf "%.6f", w / c }')
  menu=$((win_h - $(device "$client_height")))
}

# Prints the screen offset of window pixel N (a place in the window's own pixels).
device() {
  awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", int(n * s + 0.5) }'
}

# Prints the screen offset from the window's corner of client pixel X,Y below the menu bar.
device_x() { device "$1"; }
device_y() { device $((menu_height + $1)); }

# Checks the window's size: the client width, the client height plus the menu bar.
check_geometry() {
  [ "$win_w" -eq "$client_width" ] || fail "window is $win_w px wide, not $client_width"
  [ "$menu" -eq "$menu_height" ] ||
    fail "window is $win_h px high: not $client_height plus a menu bar of $menu_height px"
}

# Takes a screenshot of the whole screen into $screen.
snap() {
  import -window root "$screen"
}

# Prints the colour (#RRGGBB) of client pixel X,Y in the last screenshot.
pixel() {
  convert "$screen" -crop "1x1+$((win_x + $(device_x "$1")))+$((win_y + $(device_y "$2")))" +repage -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}

# Prints a checksum of the client rectangle X,Y,W,H in the last screenshot.
region_sum() {
  convert "$screen" -crop "$(device "$3")x$(device "$4")+$((win_x + $(device_x "$1")))+$((win_y + $(device_y "$2")))" \
    +repage -depth 8 rgb:- | md5sum
}

# Takes screenshots until client pixel X,Y shows COLOUR, for at most 5 s.
wait_pixel() {
  local x=$1 y=$2 colour=$3 deadline=$((SECONDS + 5)) seen
  while :; do
    snap
    seen=$(pixel "$x" "$y")
    [ "$seen" = "$colour" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || { echo "pixel $x,$y is $seen, not $colour" >&2; return 1; }
    sleep 0.1
  done
}

# Takes screenshots until the client rectangle X,Y,W,H differs from checksum SUM, for at most 5 s.
wait_region_change() {
  local sum=$5 deadline=$((SECONDS + 5))
  while :; do
    snap
    [ "$(region_sum "$1" "$2" "$3" "$4")" != "$sum" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Clicks client pixel X,Y with the left button.
click() {
  xdotool mousemove --window "$win" "$(device_x "$1")" "$(device_y "$2")" click 1
}

# Checks the window right after start: the silver board and pawn 1 in red on START.
check_start_screen() {
  wait_pixel "$board_x" "$board_y" "#C0C0C0" || fail "the board is not silver"
  [ "$(pixel "$pawn_x" "$pawn_y")" = "#FF0000" ] || fail "no red pawn on START (pixel is $(pixel "$pawn_x" "$pawn_y"))"
}

# Takes screenshots until pawn 1 stands 1 to 6 fields past START, for at most
# 5 s, and sets face to the distance.
wait_pawn_moved() {
  local deadline=$((SECONDS + 5))
  while :; do
    snap
    if [ "$(pixel "$pawn_x" "$pawn_y")" != "#FF0000" ]; then
      for face in 1 2 3 4 5 6; do
        [ "$(pixel $((pawn_x + pitch * face)) "$pawn_y")" = "#FF0000" ] && return 0
      done
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "pawn 1 did not move 1 to 6 fields after the roll"
    sleep 0.1
  done
}

# Presses Start and checks that the turn panel changes.
press_start() {
  local sum
  snap
  sum=$(region_sum "$panel_x" "$panel_y" "$panel_w" "$panel_h")
  click "$start_x" "$start_y"
  wait_region_change "$panel_x" "$panel_y" "$panel_w" "$panel_h" "$sum" ||
    fail "pressing Start changed nothing in the turn panel"
}

# Prints the die's square on the last screenshot as WxH+X+Y (screen pixels),
# found within a few pixels of where the layout puts it: the window rounds
# the menu bar's height and the die's place to whole pixels each, the
# scripts their sum, so the two may lie a pixel apart. The square is what
# differs from the window's ground there; it must have the die's size.
die_square() {
  local grow=3 w h x y box bw bh bx by
  w=$(device "$die_w") h=$(device "$die_h")
  x=$((win_x + $(device_x "$die_x") - grow)) y=$((win_y + $(device_y "$die_y") - grow))
  box=$(convert "$screen" -crop "$((w + 2 * grow))x$((h + 2 * grow))+$x+$y" +repage -fuzz 10% -format '%@' info:)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  bw=${BASH_REMATCH[1]} bh=${BASH_REMATCH[2]} bx=${BASH_REMATCH[3]} by=${BASH_REMATCH[4]}
  [ $((bw - w)) -ge -1 ] && [ $((bw - w)) -le 1 ] && [ $((bh - h)) -ge -1 ] && [ $((bh - h)) -le 1 ] || return 1
  echo "${bw}x$bh+$((x + bx))+$((y + by))"
}

# Presses the dice button, waits for the roll to end and checks that pawn 1
# moved by the face the die shows, comparing the die picture with DICES/diceN.jpg.
roll_dice() {
  local dices=$1 face err square
  click "$dice_x" "$dice_y"
  wait_pawn_moved
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the roll"
  local deadline=$((SECONDS + 5))
  convert "$dices/dice$face.jpg" -resize '10x10!' "$work/face.png"
  # Both pictures are compared at 10 x 10, where resampling at a fitted scale
  # leaves nearly nothing (RMSE about 0.002) and two faces still differ by 0.09.
  # The screen may show the pawn's move before the last face: until 5 s have passed.
  while :; do
    err=""
    if square=$(die_square); then
      convert "$screen" -crop "$square" +repage -resize '10x10!' "$work/die.png"
      err=$(compare -metric RMSE "$work/die.png" "$work/face.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    fi
    awk -v e="${err:-1}" 'BEGIN { exit !(e < 0.05) }' && break
    if [ "$SECONDS" -ge "$deadline" ]; then
      [ -n "$square" ] || fail "no square of the die's size where the die lies after a roll of $face"
      fail "the die does not show dice$face.jpg after a roll of $face (RMSE ${err:-?})"
    fi
    sleep 0.1
    snap
  done
  echo "rolled $face; die picture differs from dice$face.jpg by RMSE $err"
}

# Presses Start and the dice button: roll_dice after press_start.
roll_once() {
  press_start
  roll_dice "$1"
}

# Prints the ids of the visible windows, one a line.
visible_windows() {
  xdotool search --onlyvisible --name '.*' 2>/dev/null | sort
}

# Waits up to 5 s for a visible window whose id is not among the lines of KNOWN.
wait_new_window() {
  local known=$1 deadline=$((SECONDS + 5))
  until comm -13 <(printf '%s\n' "$known") <(visible_windows) | grep -q .; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Opens the menu "Spill" with a click on its title, the first in the menu bar.
open_game_menu() {
  local known
  known=$(visible_windows)
  xdotool mousemove --window "$win" "$(device 20)" "$(device $((menu_height / 2)))" click 1
  wait_new_window "$known" || fail "the menu \"Spill\" did not open"
}

# Chooses "Hëllef" → "Hëllef" with the keyboard and checks that the program hands
# the help page PAGE (compared by content) to xdg-open.
open_help() {
  local page=$1 known url path deadline
  open_game_menu
  known=$(visible_windows)
  # Left from the first menu goes round to the last, "Hëllef", on its first item.
  xdotool key Left
  wait_new_window "$known" || fail "the menu \"Hëllef\" did not open"
  xdotool key Return
  deadline=$((SECONDS + 5))
  until [ -s "$work/xdg-open.log" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "\"Hëllef\" handed nothing to xdg-open"
    sleep 0.1
  done
  url=$(head -1 "$work/xdg-open.log")
  echo "help page handed to xdg-open: $url"
  path=${url#file://}
  [ "$path" != "$url" ] || fail "xdg-open got $url, not a file:// address"
  cmp -s "$path" "$page" || fail "xdg-open got $path, which is not the help page $page"
}

# Closes the window through "Spill" → "Verloossen" and checks the program ends with status 0.
quit_by_menu() {
  open_game_menu
  # A menu opened by a click has no item selected: "Verloossen" is the second.
  xdotool key Down Down Return
  expect_exit 5 "\"Verloossen\""
}

# Waits up to SECONDS for the program to end after WHAT, and checks it ended
# with status 0.
expect_exit() {
  local seconds=$1 what=$2 deadline status
  deadline=$((SECONDS + seconds))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program still runs $seconds s after $what"
    sleep 0.1
  done
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $what"
}

# Presses Start and the dice button and waits until the die shows another face.
start_roll() {
  local sum
  click "$start_x" "$start_y"
  snap
  sum=$(region_sum "$die_x" "$die_y" "$die_w" "$die_h")
  click "$dice_x" "$dice_y"
  wait_region_change "$die_x" "$die_y" "$die_w" "$die_h" "$sum" || fail "the die did not roll"
}

# Starts a roll and destroys the window through the X server (as another
# program or a dying session would), then checks the program ends with status
# 0 within 10 s.
destroy_during_roll() {
  start_roll
  xdotool windowclose "$win" || fail "xdotool could not destroy window $win"
  expect_exit 10 "its window was destroyed"
}

# With named pipes in the place of the die pictures: presses Start and the
# dice button, waits for the error box "Feeler", checks that the roll goes on
# behind it to its end (the window repaints: pawn 1 moves), and closes the box.
roll_behind_error_box() {
  local known box deadline
  click "$start_x" "$start_y"
  known=$(visible_windows)
  click "$dice_x" "$dice_y"
  wait_new_window "$known" || fail "no error box came up for the die pictures that are pipes"
  box=$(comm -13 <(printf '%s\n' "$known") <(visible_windows) | head -1)
  [ "$(xdotool getwindowname "$box")" = "Feeler" ] || fail "the new window is not the error box \"Feeler\""
  wait_pawn_moved
  echo "pipes in dices/: error box shown, the roll went on behind it and moved pawn 1 by $face"
  xdotool key Return
  deadline=$((SECONDS + 5))
  while visible_windows | grep -qx "$box"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the error box did not close on Return"
    sleep 0.1
  done
}
