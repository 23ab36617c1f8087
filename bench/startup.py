#!/usr/bin/env python3
"""Start-up time and peak memory of the game against a bare Qt window.

Runs both programs alternately (A B A B ...) under one Xvfb server with the xcb
platform and, as on a desktop, the openbox window manager (--no-window-manager
leaves it out, so the programs map their windows themselves). For each run it measures the time from just before exec until the
top-level window is mapped, and until its first frame has reached the server
(the middle row of the program's window is no longer the black of the root), then waits
half a second and reads the peak resident set (VmHWM) before ending the program.
Prints every run, the medians and the ratios game / bare window, and the spread
of the ratios of the pairs (quartiles and range), since wall times are noisy.
"""

import argparse
import contextlib
import os
import signal
import statistics
import sys
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfbtools import (WindowManager, XClient, Xvfb, launch, layout_tool_in, proc_status,  # noqa: E402
                       programs_in, read_layout)



def measure(program, xvfb, client, width):
    """One run, the program's window `width` wide: (ms to mapped, ms to painted, peak RSS in kB)."""
    start = time.monotonic()
    proc = launch(program, xvfb.display)
    try:
        times = client.wait_painted(width, start + 20)
        if times is None:
            raise RuntimeError(f"{program}: no painted window within 20 s")
        time.sleep(0.5)
        peak = proc_status(proc.pid, "VmHWM")
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait()
        client.wait_no_windows(width)
    mapped, painted = times
    return (mapped - start) * 1000, (painted - start) * 1000, peak


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build directory (holds mondakuru and bench/barewindow)")
    parser.add_argument("--pairs", type=int, default=15, help="measured A B pairs (at least 10)")
    parser.add_argument("--no-window-manager", action="store_true",
                        help="run without openbox; the windows are then mapped at once")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = programs_in(build)
    width = read_layout(layout_tool_in(build))["CLIENT_WIDTH"]
    results = {name: [] for name in programs}
    with Xvfb() as xvfb, contextlib.ExitStack() as desktop:
        client = XClient(xvfb.display)
        if not args.no_window_manager:
            desktop.enter_context(WindowManager(xvfb.display, client))
        for name, path in programs.items():  # one unmeasured run each fills the caches
            measure(path, xvfb, client, width)
        for pair in range(max(args.pairs, 10)):
            for name, path in programs.items():
                mapped, painted, peak = measure(path, xvfb, client, width)
                results[name].append((mapped, painted, peak))
                print(f"{pair + 1:3} {name:11} mapped {mapped:7.1f} ms  painted {painted:7.1f} ms  "
                      f"peak RSS {peak / 1024:6.1f} MiB", flush=True)
    medians = {name: [statistics.median(run[i] for run in runs) for i in range(3)]
               for name, runs in results.items()}
    print()
    for name, (mapped, painted, peak) in medians.items():
        print(f"median {name:11} mapped {mapped:7.1f} ms  painted {painted:7.1f} ms  "
              f"peak RSS {peak / 1024:6.1f} MiB")
    game, bare = medians["mondakuru"], medians["barewindow"]
    print(f"ratio mondakuru / barewindow: painted {game[1] / bare[1]:.3f}  "
          f"mapped {game[0] / bare[0]:.3f}  peak RSS {game[2] / bare[2]:.3f}")
    for i, what in ((1, "painted"), (2, "peak RSS")):
        pairs = sorted(g[i] / b[i] for g, b in zip(results["mondakuru"], results["barewindow"]))
        low, middle, high = statistics.quantiles(pairs, n=4)
        print(f"ratio of each pair, {what}: median {middle:.3f}, quartiles {low:.3f} to {high:.3f}, "
              f"range {pairs[0]:.3f} to {pairs[-1]:.3f}")


if __name__ == "__main__":
    main()
