#!/usr/bin/env bash
# The tests measure.sh runs on each mutant, from the top of a copy whose
# build/ holds the built program and tests: the offscreen window tests and
# the reliability tests of the real window, the program without a display,
# one turn through the screen reader's bus, the name boxes as Orca reads
# them, then the real program on Xvfb servers of its own (display numbers
# from MUTATE_DISPLAY_BASE and MUTATE_WORKER, so that parallel workers never
# pick the same one): the smoke test, the display going away and the screen
# fit on a screen with room, then the fit on the two small screens; then the
# fits that need a server of their own (a broken work area, two monitors,
# xrandr during the game, a tiny user scale, a window manager that starts
# late). With MUTATE_ALL_FITS=1 every fit of tests/smoke instead (about
# three minutes: for the fit's code and its survivors). With
# MUTATE_A11Y_GAME=1 the whole game by keys with Orca (about a minute) runs
# last.
set -euo pipefail
cd build
# With MUTATE_LOGS naming a folder, the log of a failing ctest run is kept there.
if [ -n "${MUTATE_LOGS:-}" ]; then
  trap '[ $? -eq 0 ] || cp Testing/Temporary/LastTest.log "$MUTATE_LOGS/w${MUTATE_WORKER:-0}-$(date +%s%N).log"' EXIT
fi
base=$((${MUTATE_DISPLAY_BASE:-370} + 10 * ${MUTATE_WORKER:-0}))
# Runs the ctest tests matching $2 inside an Xvfb server with a screen of $3,
# at the first free display from :$1 (a server killed with its worker may
# leave its display taken for a while), kept up when its last client goes.
on_xvfb() {
  xvfb-run -a -n "$1" -s "-screen 0 ${3}x24 -noreset" env MONDAKURU_XVFB=1 ctest --stop-on-failure -R "$2"
}
QT_QPA_PLATFORM=offscreen ctest -j2 --stop-on-failure \
  -R '^(spill_|reliability_(monkey|badinput|dicefile|names)$)'
ctest --stop-on-failure -R '^(smoke_no_display|smoke_display_refused|a11y_turn|a11y_names)$'
on_xvfb "$base" '^(smoke_window|smoke_display_gone|smoke_fit_1600x900(_xft120)?)$' 1600x900
on_xvfb $((base + 1)) '^smoke_fit_1366x768(_panel)?$' 1366x768
on_xvfb $((base + 2)) '^smoke_fit_1280x800$' 1280x800
if [ "${MUTATE_ALL_FITS:-0}" = 1 ]; then
  ctest --stop-on-failure -R '^smoke_fit'
else
  ctest --stop-on-failure -R '^smoke_fit(_workarea_empty|_monitors|_xrandr_smaller|_factor_0\.1|start_latewm)$'
fi
if [ "${MUTATE_A11Y_GAME:-0}" = 1 ]; then
  ctest --stop-on-failure -R '^a11y_game$'
fi
