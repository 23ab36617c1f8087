# The game window's client size in pixels, below its menu bar, as the scripts
# that measure the window expect it: sourced by the smoke and package tests,
# read by the benchmark scripts (bench/xvfbtools.py). The program's own copy is
# ClientWidth and ClientHeight in spill/layout.h.
CLIENT_WIDTH=1382
CLIENT_HEIGHT=567
