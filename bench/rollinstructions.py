#!/usr/bin/env python3
"""Instructions of each turn's parts in a real X server, under callgrind.

Starts one Xvfb server (1600 x 900, or --screen) with openbox and the game
under valgrind --tool=callgrind with its counting off, and plays turns with
xdotool clicks at the window's own places, as tickcpu.py does. Counting is
on only for the three parts of a turn, each ended by a dump of its own: the
click on Start, the roll (the click on the dice button and the eleven
ticks), and the answer (a click on a result cell). Prints each turn's
instructions (Ir) and, per part, the first turn's and the median of the
others: the first roll of a session draws some glyphs and looks for the
first time. With several programs each plays on a server of its own, one
after the other, on each screen, --rounds times (A B A B ...). With --keep
DIR the profiles stay in DIR, for callgrind_annotate.
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tickcpu import Places, click, window_width  # noqa: E402
from xvfbtools import WindowManager, XClient, Xvfb, layout_tool_in, read_layout  # noqa: E402

PARTS = ("Start", "roll", "answer")
# More options for valgrind, e.g. a --dump-before that splits a part where a function starts.
EXTRA = [a for a in os.environ.get("ROLL_VALGRIND_EXTRA", "").split() if a]
SETTLE = {"Start": 2.0, "roll": 4.0, "answer": 2.0}  # seconds for a part under callgrind


def control(pid, *options):
    subprocess.run(["callgrind_control", *options, str(pid)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)


def totals(path):
    """The dump's instructions: its totals line (its summary line is wrong when
    counting was switched on and off within a function)."""
    with open(path) as dump:
        for line in dump:
            if line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"{path}: no totals")


def play(program, layout, turns, width, height, label, out_dir):
    """Turns on a fresh server: a list of {part: instructions}, one per turn."""
    found = []
    out = os.path.join(out_dir, f"{label.replace(' ', '_')}.{time.monotonic_ns()}.out")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    with Xvfb(width, height) as xvfb:
        client = XClient(xvfb.display)
        env["DISPLAY"] = xvfb.display
        with WindowManager(xvfb.display, client):
            proc = subprocess.Popen(["valgrind", "--tool=callgrind", "--instr-atstart=no", *EXTRA,
                                     f"--callgrind-out-file={out}", os.path.abspath(program)],
                                    cwd=os.path.dirname(os.path.abspath(program)), env=env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            try:
                window = int(subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mondakuru$"],
                                            env=env, capture_output=True, text=True, timeout=300).stdout.split()[0])
                time.sleep(3.0)
                places = Places(layout, window_width(xvfb.display, window) / layout["CLIENT_WIDTH"])
                print(f"{label}: window drawn at {places.scale:.3f}", flush=True)
                for turn in range(turns):
                    counted = {}
                    for part, place in zip(PARTS, (places.start, places.dice, places.result_cell(turn))):
                        before = set(glob.glob(out + ".*"))
                        control(proc.pid, "-i", "on")
                        click(xvfb.display, window, place)
                        time.sleep(SETTLE[part])
                        control(proc.pid, "-d")
                        control(proc.pid, "-i", "off")
                        dumped = sorted(set(glob.glob(out + ".*")) - before)
                        counted[part] = totals(dumped[-1])
                    found.append(counted)
                    print(f"{label}: " + ", ".join(f"{p} {counted[p] / 1e6:.2f} M" for p in PARTS), flush=True)
            finally:
                proc.terminate()
                proc.wait()
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programs", nargs="+", help="the game (build/mondakuru), or several to compare")
    parser.add_argument("--turns", type=int, default=4, help="turns per round, program and screen")
    parser.add_argument("--rounds", type=int, default=1, help="rounds, each program once in each")
    parser.add_argument("--screen", default="1600x900",
                        help="the screen's size, WIDTHxHEIGHT, or several, separated by commas")
    parser.add_argument("--keep", metavar="DIR", help="keep the callgrind profiles in DIR")
    args = parser.parse_args()
    if args.turns < 2:
        sys.exit("at least 2 turns: the first and the others")
    screens = [tuple(int(n) for n in screen.split("x")) for screen in args.screen.split(",")]
    layouts = [read_layout(layout_tool_in(os.path.dirname(os.path.abspath(p)))) for p in args.programs]
    runs = [(f"{chr(ord('A') + i)} {w}x{h}", program, layout, w, h)
            for (w, h) in screens for i, (program, layout) in enumerate(zip(args.programs, layouts))]
    results = {run[0]: [] for run in runs}
    out_dir = args.keep or tempfile.mkdtemp(prefix="rollinstructions.")
    os.makedirs(out_dir, exist_ok=True)
    try:
        for _ in range(args.rounds):
            for label, program, layout, w, h in runs:
                results[label].append(play(program, layout, args.turns, w, h, label, out_dir))
    finally:
        if not args.keep:
            shutil.rmtree(out_dir)
    print()
    print("instructions: the first turn of each session (median over the rounds), the others' median")
    for label, program, *_ in runs:
        sessions = results[label]
        print(f"{label} {program}:")
        for part in PARTS:
            first = statistics.median(s[0][part] for s in sessions)
            others = statistics.median(t[part] for s in sessions for t in s[1:])
            print(f"  {part + ':':8} first {first / 1e6:.2f} M, others {others / 1e6:.2f} M")


if __name__ == "__main__":
    main()
