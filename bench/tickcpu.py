#!/usr/bin/env python3
"""CPU time of the whole program for each die tick, on a real X server with a window manager.

Starts one Xvfb server (1600 x 900, or --screen) with openbox and the game,
and plays turns with xdotool clicks: Start, the dice button, and after the
roll a result cell. During each roll it reads every millisecond the CPU time
the scheduler has given all of the program's threads (/proc/PID/task/*/schedstat,
in nanoseconds), and gives each millisecond's CPU time to its tick: the eleventh
tick is the last burst of work of the roll, the ten before it came 50 ms
apart; a tick's time is all the work of the program within 20 ms before
and 30 ms after it: the timer event, the repaint and the requests to the X
server. Prints the median of the face ticks
(the first left out, see ticks()) and of the eleventh tick, which ends the roll, with their quartiles.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfbtools import CLIENT_WIDTH, WindowManager, XClient, Xvfb, launch  # noqa: E402

MENU_HEIGHT = 25
START = (1019, 545)  # the buttons and result cell 1, at their middle, in client pixels
DICE = (1329, 105)
CELL = (810, 274)  # cell c is 40 px right per column, 40 px down per row
TICKS = 11
QUIET_MS = 8  # a gap without CPU time that ends a burst


def cpu_ns(pid):
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def click(display, window, place):
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "mousemove", "--window", str(window), str(place[0]),
                    str(place[1] + MENU_HEIGHT), "click", "1"], env=env, check=True)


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


def ticks(seen):
    """CPU nanoseconds of ticks 2 to 11, or None. The eleventh tick is the
    program's last burst of work; the ten before it came 50 ms apart. The
    first tick is left out: the click's own work runs into it."""
    if not seen:
        return None
    last_start = seen[-1][0]
    for t, _ in reversed(seen):
        if last_start - t > QUIET_MS / 1000:
            break
        last_start = t
    windows = [0] * TICKS
    for t, cpu in seen:
        k = TICKS - 1 + round((t - last_start - 0.005) / 0.05)
        if 0 <= k < TICKS:
            windows[k] += cpu
    return windows[1:] if all(windows[1:]) else None


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return f"{statistics.median(values) / 1e6:.3f} ms (quartiles {q[0] / 1e6:.3f} / {q[2] / 1e6:.3f}, {len(values)} ticks)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the game (build/mondakuru)")
    parser.add_argument("--rolls", type=int, default=8, help="measured rolls")
    parser.add_argument("--screen", default="1600x900", help="the screen's size, WIDTHxHEIGHT")
    args = parser.parse_args()
    width, height = (int(n) for n in args.screen.split("x"))
    faces, last = [], []
    with Xvfb(width, height) as xvfb:
        client = XClient(xvfb.display)
        with WindowManager(xvfb.display, client):
            proc = launch(args.program, xvfb.display)
            try:
                env = dict(os.environ, DISPLAY=xvfb.display)
                found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mondakuru$"],
                                       env=env, capture_output=True, text=True, timeout=20).stdout.split()
                window = int(found[0])
                time.sleep(1.0)
                rolls = attempts = 0
                while rolls < args.rolls and attempts < 3 * args.rolls:
                    attempts += 1
                    click(xvfb.display, window, START)
                    time.sleep(0.3)
                    before = cpu_ns(proc.pid)
                    click(xvfb.display, window, DICE)
                    roll = ticks(samples(proc.pid, 0.05 * TICKS + 0.4, before))
                    if not roll:
                        print("roll skipped: the ticks could not be told apart", flush=True)
                    else:
                        faces += roll[:-1]
                        last.append(roll[-1])
                        rolls += 1
                        print(f"roll {rolls}: ticks " + " ".join(f"{b / 1e6:.2f}" for b in roll) + " ms", flush=True)
                    cell = attempts % 42  # a player strikes each cell once only
                    click(xvfb.display, window, (CELL[0] + 40 * (cell % 7), CELL[1] + 40 * (cell // 7)))
                    time.sleep(0.3)
            finally:
                proc.terminate()
                proc.wait()
    print()
    print(f"face ticks (2 to 10): {quartiles(faces)}")
    print(f"eleventh tick:        {quartiles(last)}")


if __name__ == "__main__":
    main()
