# The screens of a desktop session on an Xvfb server, and where the window
# lies on them: sourced by fit.sh after xsession.sh. Every wait polls with a
# deadline.

wm_pid=""

# Sets the desktop's X resources as xrdb leaves them at a session's start,
# one a line; only the line that starts with "Xft.dpi:" sets the resolution.
set_xft_dpi() {
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER \
    "$(printf 'Xcursor.size:\t24\nXTerm*Xft.dpi:\t96\nXft.dpi:\t%s\nXft.hinting:\t1' "$1")" ||
    fail "could not set the X resources"
}

# Gives the screen the size WxH through RandR (a mode of that size is made
# first; Xvfb allows sizes up to the one it started with).
set_mode() {
  local size=$1 output w=${1%x*} h=${1#*x}
  output=$(xrandr -q | awk '$2 == "connected" { print $1; exit }')
  [ -n "$output" ] || fail "xrandr names no connected output"
  if ! xrandr -q | grep -q "^ *$size "; then
    xrandr --newmode "$size" 0 "$w" "$w" "$w" "$w" "$h" "$h" "$h" "$h" &&
      xrandr --addmode "$output" "$size" || fail "xrandr could not make a mode of $size"
  fi
  xrandr --output "$output" --mode "$size" || fail "xrandr could not set the screen to $size"
  echo "screen set to $size by xrandr"
}

# Starts openbox with PANEL pixels kept free at the top and DESKTOPS
# desktops, and waits until it has announced itself.
start_wm() {
  local panel=$1 desktops=$2 deadline=$((SECONDS + 10))
  sed -e "/<margins>/,/<\/margins>/s|<top>[0-9]*</top>|<top>$panel</top>|" \
    -e "/<desktops>/,/<\/desktops>/s|<number>[0-9]*</number>|<number>$desktops</number>|" \
    /etc/xdg/openbox/rc.xml >"$work/rc.xml" ||
    fail "no openbox configuration to start from"
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null # left by a window manager before on the same server
  openbox --config-file "$work/rc.xml" >/dev/null 2>&1 &
  wm_pid=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$deadline" ] || fail "openbox did not start"
    sleep 0.1
  done
}

# Ends openbox if it runs; for traps.
stop_wm() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  fi
  wm_pid=""
}

# Closes the window $win as its frame's close button does: openbox's Alt+F4
# asks it to close (WM_DELETE_WINDOW); checks the program ends with status 0.
close_by_window_manager() {
  xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 || fail "xdotool could not press Alt+F4"
  expect_exit 5 "openbox closed its window"
}

# Sets _NET_WORKAREA on the root window over the window manager's, as a
# broken panel or window manager might.
set_workarea() {
  xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "$1" || fail "could not set _NET_WORKAREA"
  echo "work area set to $(xprop -root _NET_WORKAREA)"
}

# Prints N, held within LOW and HIGH.
clamp() {
  local n=$1 low=$2 high=$3
  [ "$n" -gt "$high" ] && n=$high
  [ "$n" -lt "$low" ] && n=$low
  echo "$n"
}

# Reads the window $win and its frame: read_window, and the frame's
# rectangle frame_x, frame_y, frame_w, frame_h (framed: 1 once openbox has
# set _NET_FRAME_EXTENTS).
read_frame() {
  local extents l r t b
  read_window
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  framed=0
  [ -n "$extents" ] && framed=1
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  frame_x=$((win_x - l)) frame_y=$((win_y - t)) frame_w=$((win_w + l + r)) frame_h=$((win_h + t + b))
}

# The room the window must lie in, as "X Y W H": ROOM where the case names
# it, else the work area within the screen.
room_now() {
  local area root_w root_h
  if [ -n "$room" ]; then
    echo "${room//,/ }"
    return
  fi
  area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p')
  root_w=$(xwininfo -root | sed -n 's/^ *Width: *//p')
  root_h=$(xwininfo -root | sed -n 's/^ *Height: *//p')
  awk -F', *' -v W="$root_w" -v H="$root_h" '{
    x = $1; y = $2; r = $1 + $3; b = $2 + $4
    if (r > W) r = W
    if (b > H) b = H
    print x, y, r - x, b - y }' <<<"$area"
}

# Waits up to 10 s until the window, framed, lies with its frame in the room
# and SIZE_CHECK (a function given the room, printing why not) prints
# nothing; fails with the last reason otherwise. Leaves the room in rx, ry,
# rw, rh and the window's geometry as read_frame does.
wait_fit() {
  local what=$1 size_check=$2 deadline=$((SECONDS + 10)) why
  while :; do
    read -r rx ry rw rh <<<"$(room_now)"
    read_frame
    if [ "$framed" -eq 0 ]; then
      why="openbox has not framed the window"
    elif [ "$frame_x" -lt "$rx" ] || [ "$frame_y" -lt "$ry" ] || [ $((frame_x + frame_w)) -gt $((rx + rw)) ] ||
      [ $((frame_y + frame_h)) -gt $((ry + rh)) ]; then
      why="the frame does not lie in the room"
    else
      why=$("$size_check" "$rx" "$ry" "$rw" "$rh")
      [ -z "$why" ] && break
    fi
    [ "$SECONDS" -lt "$deadline" ] ||
      fail "$what: $why: window $win_w x $win_h at $win_x,$win_y, frame $frame_w x $frame_h at $frame_x,$frame_y, room $rw x $rh at $rx,$ry"
    sleep 0.1
  done
  echo "$what: window $win_w x $win_h at $win_x,$win_y (scale $scale), frame $frame_w x $frame_h at $frame_x,$frame_y in the room $rw x $rh at $rx,$ry"
}

# Keeps the last screenshot as $MONDAKURU_SHOTS/NAME.png where that is set.
keep_shot() {
  [ -n "${MONDAKURU_SHOTS:-}" ] && mkdir -p "$MONDAKURU_SHOTS" && cp "$screen" "$MONDAKURU_SHOTS/${1// /-}.png"
  return 0
}

# Opens "Hëllef" → "Info" by the keyboard from the menu "Spill" and checks
# that the box with its frame lies in the room rx, ry, rw, rh; closes it.
check_info_box() {
  local known box deadline l r t b x y w h info extents
  open_game_menu
  known=$(visible_windows)
  xdotool key Left
  wait_new_window "$known" || fail "the menu \"Hëllef\" did not open"
  xdotool key Down Return
  deadline=$((SECONDS + 5))
  until box=$(xdotool search --onlyvisible --name '^Info "Talvenko"$' 2>/dev/null | head -1) && [ -n "$box" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no box \"Info\" came up"
    sleep 0.1
  done
  until extents=$(xprop -id "$box" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ') && [ -n "$extents" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the box \"Info\" got no frame"
    sleep 0.1
  done
  IFS=, read -r l r t b <<<"$extents"
  info=$(xwininfo -id "$box")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  echo "the box \"Info\": $w x $h at $x,$y, frame $l,$r,$t,$b"
  [ $((x - l)) -ge "$rx" ] && [ $((y - t)) -ge "$ry" ] && [ $((x + w + r)) -le $((rx + rw)) ] &&
    [ $((y + h + b)) -le $((ry + rh)) ] || fail "the box \"Info\" with its frame does not lie in the room"
  snap
  keep_shot "$fit_case-info"
  xdotool key Return
}
