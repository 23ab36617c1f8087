# The game window's client size in pixels, below its menu bar, and the bar's
# height, as the scripts that measure the window expect them: sourced by the
# smoke and package tests, read by the benchmark scripts (bench/xvfbtools.py).
# The program's own copy is ClientWidth, ClientHeight and MenuBarHeight in
# spill/tables/layout.h.
CLIENT_WIDTH=1382
CLIENT_HEIGHT=567
MENU_HEIGHT=25
