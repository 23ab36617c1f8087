#!/usr/bin/env python3
"""CPU time of the whole program for each die tick, on a real X server with a window manager.

Starts one Xvfb server (1600 x 900, or --screen) with openbox and the game,
and plays turns with xdotool clicks: Start, the dice button, and after the
roll a result cell. From just before the click on the dice button until the
roll is over it reads every millisecond the CPU time the scheduler has given
all of the program's threads (/proc/PID/task/*/schedstat, in nanoseconds),
and gives each millisecond's CPU time to its tick: the eleventh tick is the
last burst of work of the roll, the ten before it came 50 ms apart; a tick's
time is all the work of the program within 20 ms before and 30 ms after it:
the timer event, the repaint and the requests to the X server. What comes
before the first tick's share is the click's own work (the mouse entering
the button, the press, the release that starts the die). Prints the medians,
with quartiles, of the click, of the first tick, of the face ticks 2 to 10,
and of the eleventh tick, which ends the roll.

With several programs, each plays --rolls rolls on a server of its own, one
after the other, and that --rounds times: A B A B ..., so that a change of
the machine's load meets them alike. With several screens (--screen
1600x900,1366x768,1024x600) each program plays on each, in the same turns.
Each clicks at the places its own build directory's layout tool prints
(tests/mondakuru_layoutvars beside the program's folder), or those of
--layout-tool for all, times the scale the window is drawn at: its width on
the screen over the layout's.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfbtools import WindowManager, XClient, Xvfb, launch, layout_tool_in, read_layout  # noqa: E402

TICKS = 11
PERIOD = 0.05  # the die's timer
QUIET_MS = 8  # a gap without CPU time that ends a burst
BEFORE_MS, AFTER_MS = 20, 30  # a tick's share of the time around it


class Places:
    """The window's places that the script clicks, in pixels of the window
    with its menu bar as it is drawn: the layout tool's figures `layout`
    times `scale`, the pixels of the window per pixel of the layout."""

    def __init__(self, layout, scale=1.0):
        self.scale = scale
        self.menu = layout["MENU_HEIGHT"]
        self.start = self.at(self.middle(layout, "START_BUTTON"))
        self.dice = self.at(self.middle(layout, "DICE_BUTTON"))
        self.cell = self.middle(layout, "CELL")
        self.pitch, self.columns, self.cells = layout["CELL_PITCH"], layout["CELL_COLUMNS"], layout["CELL_COUNT"]

    def at(self, point):
        """A point of the layout where the window draws it."""
        return tuple(int(n * self.scale + 0.5) for n in point)

    def middle(self, layout, name):
        """The middle of the rectangle NAME, below the menu bar, in the layout's pixels."""
        return (layout[name + "_LEFT"] + layout[name + "_WIDTH"] / 2,
                self.menu + layout[name + "_TOP"] + layout[name + "_HEIGHT"] / 2)

    def result_cell(self, c):
        """The middle of result cell c (0 to the number of cells - 1), in rows of `columns`."""
        return self.at((self.cell[0] + self.pitch * (c % self.columns),
                        self.cell[1] + self.pitch * (c // self.columns)))


def window_width(display, window):
    """The width of the window on the screen, in pixels."""
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                           env=dict(os.environ, DISPLAY=display), capture_output=True, text=True,
                           check=True).stdout
    return int(dict(line.split("=", 1) for line in shell.split())["WIDTH"])


def cpu_ns(pid):
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def click_command(window, place):
    return ["xdotool", "mousemove", "--window", str(window), str(place[0]), str(place[1]), "click", "1"]


def click(display, window, place):
    subprocess.run(click_command(window, place), env=dict(os.environ, DISPLAY=display), check=True)


def samples(pid, seconds, last):
    """(time, CPU nanoseconds since the previous sample) for each millisecond
    within the next `seconds` in which the program used the CPU, counted from
    the CPU time `last` on."""
    found = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.001)
        now = cpu_ns(pid)
        if now > last:
            found.append((time.monotonic(), now - last))
        last = now
    return found


def shares(seen):
    """CPU nanoseconds of the click and of ticks 1 to 11, or None. The
    eleventh tick is the program's last burst of work; the ten before it
    came 50 ms apart; what lies before the first tick's share is the click's."""
    if not seen:
        return None
    last_start = seen[-1][0]
    for t, _ in reversed(seen):
        if last_start - t > QUIET_MS / 1000:
            break
        last_start = t
    parts = [0] * (TICKS + 1)
    for t, cpu in seen:
        offset = t - last_start
        k = TICKS + round((offset - (AFTER_MS - BEFORE_MS) / 2000) / PERIOD)
        if k < 1 and offset < -(TICKS - 1) * PERIOD - BEFORE_MS / 1000:
            k = 0
        if 0 <= k <= TICKS:
            parts[k] += cpu
    return parts if all(parts) else None


def roll(display, window, pid, dice):
    """CPU nanoseconds of the click on the dice button at `dice` and of each tick for one roll, or None."""
    before = cpu_ns(pid)
    clicking = subprocess.Popen(click_command(window, dice), env=dict(os.environ, DISPLAY=display))
    seen = samples(pid, PERIOD * TICKS + 0.5, before)
    clicking.wait()
    return shares(seen)


def play(program, layout, rolls, width, height, label):
    """Rolls on a fresh server, clicking at the places of `layout` where the
    window draws them: a list of shares(), one per roll."""
    found = []
    with Xvfb(width, height) as xvfb:
        client = XClient(xvfb.display)
        with WindowManager(xvfb.display, client):
            proc = launch(program, xvfb.display)
            try:
                env = dict(os.environ, DISPLAY=xvfb.display)
                window = int(subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mondakuru$"],
                                            env=env, capture_output=True, text=True, timeout=20).stdout.split()[0])
                time.sleep(1.0)
                places = Places(layout, window_width(xvfb.display, window) / layout["CLIENT_WIDTH"])
                print(f"{label}: window drawn at {places.scale:.3f}", flush=True)
                attempts = 0
                while len(found) < rolls and attempts < 3 * rolls:
                    attempts += 1
                    click(xvfb.display, window, places.start)
                    time.sleep(0.3)
                    parts = roll(xvfb.display, window, proc.pid, places.dice)
                    if not parts:
                        print(f"{label}: roll skipped, the ticks could not be told apart", flush=True)
                    else:
                        found.append(parts)
                        print(f"{label}: click {parts[0] / 1e6:.2f}, ticks " +
                              " ".join(f"{b / 1e6:.2f}" for b in parts[1:]) + " ms", flush=True)
                    # a player strikes each cell once only
                    click(xvfb.display, window, places.result_cell(attempts % places.cells))
                    time.sleep(0.3)
            finally:
                proc.terminate()
                proc.wait()
    return found


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return (f"{statistics.median(values) / 1e6:.3f} ms ({q[0] / 1e6:.3f} / {q[2] / 1e6:.3f}), "
            f"max {max(values) / 1e6:.3f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programs", nargs="+", help="the game (build/mondakuru), or several to compare")
    parser.add_argument("--rolls", type=int, default=8, help="measured rolls per round and program")
    parser.add_argument("--rounds", type=int, default=1, help="rounds, each program once in each")
    parser.add_argument("--screen", default="1600x900",
                        help="the screen's size, WIDTHxHEIGHT, or several, separated by commas")
    parser.add_argument("--layout-tool", metavar="TOOL",
                        help="the layout tool whose places all the programs are clicked at (by default "
                             "each program's own: tests/mondakuru_layoutvars in its build directory)")
    args = parser.parse_args()
    screens = [tuple(int(n) for n in screen.split("x")) for screen in args.screen.split(",")]
    tools = [args.layout_tool or layout_tool_in(os.path.dirname(os.path.abspath(program)))
             for program in args.programs]
    layouts = [read_layout(tool) for tool in tools]
    runs = [(f"{chr(ord('A') + i)} {w}x{h}", program, layout, w, h)
            for (w, h) in screens for i, (program, layout) in enumerate(zip(args.programs, layouts))]
    results = {run[0]: [] for run in runs}
    for _ in range(args.rounds):
        for label, program, layout, w, h in runs:
            results[label] += play(program, layout, args.rolls, w, h, label)
    print()
    print("median (quartiles), max of the click's and the ticks' CPU time")
    rows = [("the click", lambda r: [p[0] for p in r]), ("tick 1", lambda r: [p[1] for p in r]),
            ("ticks 2 to 10", lambda r: [b for p in r for b in p[2:TICKS]]),
            ("tick 11", lambda r: [p[TICKS] for p in r]),
            ("the dearest tick of each roll", lambda r: [max(p[1:]) for p in r])]
    for label, program, *_ in runs:
        rolls = results[label]
        print(f"{label} {program}: {len(rolls)} rolls")
        if len(rolls) < 2:
            continue
        for name, pick in rows:
            print(f"  {name + ':':31}{quartiles(pick(rolls))}")


if __name__ == "__main__":
    main()
