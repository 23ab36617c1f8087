#!/usr/bin/env python3
"""Idle cost of the game: with no roll running it should use no timer and no CPU.

Starts the program under Xvfb (xcb platform), waits for its first frame and two
more seconds, then counts over five seconds, per thread: CPU time (utime + stime
from /proc/PID/task/TID/stat, in clock ticks) and context switches (voluntary +
nonvoluntary from .../status). A thread that sleeps in poll() with no timer
armed wakes up zero times. With strace installed, it then attaches for another
five seconds and counts the wait calls (poll, ppoll, epoll_wait, select) that
returned; a running Qt timer shows up there as one call per tick.

Both states are measured: first the window as Xvfb leaves it (no window
manager, so nobody gives it the keyboard focus), then with the keyboard focus
given to it as a desktop would, so that the widget that takes the focus first
(and, for an edit box, its blinking text cursor) is part of the picture. The
bare window is measured the same way for comparison.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfbtools import XClient, Xvfb, launch, layout_tool_in, programs_in, read_layout  # noqa: E402

WINDOW = 5.0


def thread_counters(pid):
    """{tid: (name, cpu ticks, context switches)} for every thread of the process."""
    counters = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        base = f"/proc/{pid}/task/{tid}"
        with open(base + "/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        switches = 0
        with open(base + "/status") as status:
            for line in status:
                if line.startswith("Name:"):
                    name = line.split(None, 1)[1].strip()
                if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                    switches += int(line.split()[1])
        counters[tid] = (name, int(fields[11]) + int(fields[12]), switches)
    return counters


def count_waits(pid):
    """Wait system calls that returned within WINDOW seconds, from strace -c."""
    proc = subprocess.Popen(["strace", "-f", "-c", "-e", "trace=poll,ppoll,epoll_wait,select,pselect6",
                             "-p", str(pid)], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    time.sleep(WINDOW)
    proc.send_signal(signal.SIGINT)
    _, report = proc.communicate()
    calls = 0
    for line in report.splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[-1] in ("poll", "ppoll", "epoll_wait", "select", "pselect6"):
            calls += int(parts[3])
    return calls


def report(label, pid):
    """Counts over WINDOW seconds and prints them per thread."""
    before = thread_counters(pid)
    time.sleep(WINDOW)
    after = thread_counters(pid)
    print(f"  {label}, over {WINDOW:.0f} s:")
    for tid, (thread, cpu, switches) in sorted(after.items()):
        _, cpu0, switches0 = before.get(tid, (thread, 0, 0))
        print(f"    thread {tid:>7} {thread:16} CPU {cpu - cpu0:3} ticks  wake-ups {switches - switches0:4}")
    if shutil.which("strace"):
        print(f"    wait calls that returned (strace, {WINDOW:.0f} s more): {count_waits(pid)}")


def measure(name, program, xvfb, client, width):
    """Counts for the program, its window `width` wide, without and with the keyboard focus."""
    start = time.monotonic()
    proc = launch(program, xvfb.display)
    try:
        if client.wait_painted(width, start + 20) is None:
            raise RuntimeError(f"{program}: no painted window within 20 s")
        time.sleep(2.0)
        print(name)
        report("without the keyboard focus", proc.pid)
        window = [w for w in client.viewable_windows() if w[2] >= width][0]
        client.focus(window[4])
        time.sleep(2.0)
        report("with the keyboard focus", proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait()
        client.wait_no_windows(width)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build directory (holds mondakuru and bench/barewindow)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = programs_in(build)
    width = read_layout(layout_tool_in(build))["CLIENT_WIDTH"]
    print(f"clock ticks per second: {os.sysconf('SC_CLK_TCK')}")
    with Xvfb() as xvfb:
        client = XClient(xvfb.display)
        for name, path in programs.items():
            measure(name, path, xvfb, client, width)


if __name__ == "__main__":
    main()
