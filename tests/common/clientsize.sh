# The game window's client size in pixels, below its menu bar, and the bar's
# height, for the benchmark scripts (bench/xvfbtools.py), which read these
# lines as they stand. The window's own are ClientWidth, ClientHeight and
# MenuBarHeight in spill/tables/layout.h; the test layout_clientsize checks
# that these are the same (the test scripts take theirs from the layout tool,
# see tests/smoke/xsession.sh).
CLIENT_WIDTH=1382
CLIENT_HEIGHT=567
MENU_HEIGHT=25
