#!/usr/bin/env python3
"""Instructions from exec until the window is painted and idle, game against bare window.

Runs both programs alternately (A B A B ...) under callgrind and one Xvfb
server with the xcb platform. Each run lasts until the window's first frame
has reached the server and the program has then been idle for a while; the
program is then ended by SIGTERM, which callgrind survives long enough to write
its totals. Instruction counts repeat to within a fraction of a per cent, so a
few pairs suffice. Prints every run, the medians and the ratio game / bare window.
With --keep DIR the callgrind profiles stay in DIR, to be read with
callgrind_annotate (for example --inclusive=yes --tree=calling). With
--screen WIDTHxHEIGHT on a screen too small for the game's window, the game
draws itself smaller (there is no window manager, so no frame), and the
bare window is drawn at the same scale (QT_SCALE_FACTOR).
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfbtools import XClient, Xvfb, layout_tool_in, programs_in, read_layout  # noqa: E402

IDLE_SECONDS = 2.0


def fitted_scale(width, height, layout):
    """The scale the game takes on a screen of this size without a window manager."""
    return min(1.0, width / layout["CLIENT_WIDTH"], height / (layout["CLIENT_HEIGHT"] + layout["MENU_HEIGHT"]))


def count(program, xvfb, client, out_dir, window_width, scale, env_scale):
    """One run under callgrind, the program's window `window_width` wide at
    scale 1: instructions executed (Ir) until ended while idle."""
    out = os.path.join(out_dir, f"{os.path.basename(program)}.{time.monotonic_ns()}.out")
    env = dict(os.environ, DISPLAY=xvfb.display, QT_QPA_PLATFORM="xcb")
    if env_scale:
        env["QT_SCALE_FACTOR"] = repr(scale)
    env.pop("WAYLAND_DISPLAY", None)
    proc = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program],
                            cwd=os.path.dirname(program), env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if client.wait_painted(round(window_width * scale), time.monotonic() + 300) is None:
            raise RuntimeError(f"{program}: no painted window under callgrind within 300 s")
        time.sleep(IDLE_SECONDS)
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait()
        client.wait_no_windows(round(window_width * scale))
    with open(out) as dump:
        for line in dump:
            if line.startswith("totals:") or line.startswith("summary:"):
                return int(line.split()[1])
    raise RuntimeError(f"{out}: no totals")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build directory (holds mondakuru and bench/barewindow)")
    parser.add_argument("--pairs", type=int, default=3, help="measured A B pairs")
    parser.add_argument("--keep", metavar="DIR", help="keep the callgrind profiles in DIR")
    parser.add_argument("--screen", default="1600x900", help="the screen's size, WIDTHxHEIGHT")
    args = parser.parse_args()
    width, height = (int(n) for n in args.screen.split("x"))
    build = os.path.abspath(args.build)
    programs = programs_in(build)
    layout = read_layout(layout_tool_in(build))
    scale = fitted_scale(width, height, layout)
    print(f"screen {width} x {height}: scale {scale:.4f}", flush=True)
    results = {name: [] for name in programs}
    with Xvfb(width, height) as xvfb, tempfile.TemporaryDirectory() as out_dir:
        client = XClient(xvfb.display)
        for pair in range(max(args.pairs, 1)):
            for name, path in programs.items():
                instructions = count(path, xvfb, client, out_dir, layout["CLIENT_WIDTH"], scale,
                                     name == "barewindow" and scale < 1)
                results[name].append(instructions)
                print(f"{pair + 1:3} {name:11} {instructions / 1e6:9.2f} M instructions", flush=True)
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            for profile in sorted(os.listdir(out_dir)):
                shutil.copy(os.path.join(out_dir, profile), args.keep)
    medians = {name: statistics.median(runs) for name, runs in results.items()}
    print()
    for name, median in medians.items():
        spread = (max(results[name]) - min(results[name])) / median * 100
        print(f"median {name:11} {median / 1e6:9.2f} M instructions (spread {spread:.2f} %)")
    print(f"ratio mondakuru / barewindow: instructions {medians['mondakuru'] / medians['barewindow']:.3f}")


if __name__ == "__main__":
    main()
