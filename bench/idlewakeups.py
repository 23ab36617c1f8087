#!/usr/bin/env python3
"""Wake-ups of the game's main thread while it sits idle after a turn.

Starts one Xvfb server (1600 x 900, or --screen) with openbox and the game
(xcb platform), waits --idle-first seconds (2 by default) after its window
appeared, and plays one turn by mouse with xdotool at the window's own
places, which it takes from the layout tool (mondakuru_layoutvars, built with
the tests): Start, the dice button, and after the roll the first result cell.
It checks that the turn happened (the die's picture changed, then the cell's:
the strike mark) and waits until the main thread has not been switched in for
a whole second. Then, for --seconds (40 by default), it reads every tenth of
a second the main thread's context switches (voluntary + nonvoluntary,
/proc/PID/task/PID/status): a thread asleep in poll() with no timer armed is
not switched in at all, and each return of its poll counts at least one.
Reading /proc does not wake the program. It prints when each wake-up came
(seconds after the turn's last click), the other threads' switches for
comparison, and the main thread's count in the first 10 s and in the whole
watch: a timer of the toolkit's with a period of 30 s shows only in the
longer one. With --runs the whole is repeated on fresh servers.
"""

import argparse
import ctypes
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfbtools import ALL_PLANES, Z_PIXMAP, WindowManager, XClient, XWindowAttributes, Xvfb, launch  # noqa: E402

SETTLE = 1.0  # seconds without a switch of the main thread before counting
SETTLE_LIMIT = 10.0
SAMPLE = 0.1
FIRST = 10.0  # the first part of the watch, counted apart


def read_layout(tool):
    """{NAME: number} from the layout tool's NAME=NUMBER lines."""
    out = subprocess.run([tool], capture_output=True, text=True, check=True).stdout
    return {name: int(value) for name, _, value in (line.partition("=") for line in out.split())}


def switches(pid, tid):
    """Voluntary + nonvoluntary context switches of thread `tid`, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/task/{tid}/status") as status:
            return sum(int(line.split()[1]) for line in status
                       if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")))
    except (FileNotFoundError, ProcessLookupError):
        return None


def thread_names(pid):
    names = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{tid}/comm") as comm:
            names[int(tid)] = comm.read().strip()
    return names


class Window:
    """The game's window on the display: clicks and pixels at its client places."""

    def __init__(self, display, client, layout):
        self.env = dict(os.environ, DISPLAY=display)
        self.client = client
        self.layout = layout
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Mondakuru$"],
                               env=self.env, capture_output=True, text=True, timeout=20).stdout.split()
        if not found:
            raise RuntimeError("no window named Mondakuru appeared")
        self.id = int(found[0])
        attrs = XWindowAttributes()
        client.x.XGetWindowAttributes(client.dpy, self.id, ctypes.byref(attrs))
        self.width = attrs.width
        self.scale = self.width / layout["CLIENT_WIDTH"]

    def origin(self):
        """The screen position of the window's top-left pixel (inside the window manager's frame)."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.client.x.XTranslateCoordinates(self.client.dpy, self.id, self.client.root, 0, 0, ctypes.byref(x),
                                            ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def device(self, n):
        return int(n * self.scale + 0.5)

    def place(self, x, y):
        """Offset from the window's corner of client pixel (x, y) below the menu bar."""
        return self.device(x), self.device(self.layout["MENU_HEIGHT"] + y)

    def click(self, x, y):
        dx, dy = self.place(x, y)
        subprocess.run(["xdotool", "mousemove", "--window", str(self.id), str(dx), str(dy), "click", "1"],
                       env=self.env, check=True)

    def pixels(self, left, top, width, height):
        """The bytes of the client rectangle on the screen."""
        (x, y), (left_x, top_y) = self.place(left, top), self.origin()
        lib = self.client.x
        image = lib.XGetImage(self.client.dpy, self.client.root, left_x + x, top_y + y,
                              self.device(width), self.device(height), ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("the screen's pixels could not be read")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        lib.XFree(image.contents.data)
        lib.XFree(image)
        return data

    def wait_change(self, rect, before, what):
        deadline = time.monotonic() + 5
        while self.pixels(*rect) == before:
            if time.monotonic() > deadline:
                raise RuntimeError(f"{what}: nothing changed on the screen within 5 s")
            time.sleep(0.05)


def play_turn(window):
    """Start, the dice button, the first result cell; checks that the die rolled and the cell was struck."""
    lay = window.layout
    die = (lay["DIE_LEFT"], lay["DIE_TOP"], lay["DIE_WIDTH"], lay["DIE_HEIGHT"])
    cell = (lay["CELL_LEFT"], lay["CELL_TOP"], lay["CELL_WIDTH"], lay["CELL_HEIGHT"])
    window.click(lay["START_BUTTON_LEFT"] + lay["START_BUTTON_WIDTH"] // 2,
                 lay["START_BUTTON_TOP"] + lay["START_BUTTON_HEIGHT"] // 2)
    time.sleep(0.3)
    face = window.pixels(*die)
    window.click(lay["DICE_BUTTON_LEFT"] + lay["DICE_BUTTON_WIDTH"] // 2,
                 lay["DICE_BUTTON_TOP"] + lay["DICE_BUTTON_HEIGHT"] // 2)
    window.wait_change(die, face, "the dice button")
    time.sleep(1.5)  # the roll: eleven ticks 50 ms apart, then the pawn's move
    unstruck = window.pixels(*cell)
    window.click(cell[0] + cell[2] // 2, cell[1] + cell[3] // 2)
    window.wait_change(cell, unstruck, "the click on the first result cell")
    return time.monotonic()


def settle(pid):
    """Waits until the main thread has not been switched in for SETTLE seconds."""
    end = time.monotonic() + SETTLE_LIMIT
    last, quiet_since = switches(pid, pid), time.monotonic()
    while time.monotonic() < end:
        time.sleep(SAMPLE)
        now = switches(pid, pid)
        if now != last:
            last, quiet_since = now, time.monotonic()
        elif time.monotonic() - quiet_since >= SETTLE:
            return
    raise RuntimeError(f"the main thread did not come to rest within {SETTLE_LIMIT:.0f} s after the turn")


def count(pid, seconds):
    """The main thread's wake-ups within `seconds`, as (time, switches) from the
    start of the watch, and {tid: (name, switches)} of all threads."""
    names = thread_names(pid)
    first = {tid: switches(pid, tid) for tid in names}
    woke, last = [], first[pid]
    start = time.monotonic()
    while time.monotonic() < start + seconds:
        time.sleep(SAMPLE)
        now = switches(pid, pid)
        if now is None:
            raise RuntimeError("the program ended while it was watched")
        if now != last:
            woke.append((time.monotonic() - start, now - last))
            last = now
    totals = {tid: (name, (switches(pid, tid) or first[tid]) - first[tid]) for tid, name in names.items()}
    return woke, totals


def run(program, layout, width, height, seconds, idle_first):
    with Xvfb(width, height) as xvfb:
        client = XClient(xvfb.display)
        with WindowManager(xvfb.display, client):
            proc = launch(program, xvfb.display)
            try:
                window = Window(xvfb.display, client, layout)
                time.sleep(idle_first)
                turned = play_turn(window)
                settle(proc.pid)
                rested = time.monotonic() - turned
                woke, totals = count(proc.pid, seconds)
            finally:
                proc.send_signal(signal.SIGTERM)
                proc.wait()
    print(f"window {window.width} px wide (scale {window.scale:.3f}); turn played, main thread at rest "
          f"{rested:.1f} s after the last click; watched {seconds:.0f} s from then")
    for at, n in woke:
        print(f"  main thread woke {rested + at:.1f} s after the turn ({n} switch{'es' if n > 1 else ''})")
    for tid, (name, n) in sorted(totals.items()):
        role = "main thread" if tid == proc.pid else "thread"
        print(f"  {role:11} {tid:>7} {name:16} {n:4} switches")
    early = sum(n for at, n in woke if at < FIRST)
    whole = sum(n for _, n in woke)
    print(f"main thread wake-ups after the turn: {early} in the first {min(FIRST, seconds):.0f} s, "
          f"{whole} in {seconds:.0f} s")
    return early, whole


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build directory (holds mondakuru and tests/mondakuru_layoutvars)")
    parser.add_argument("--seconds", type=float, default=40, help="how long to watch after the turn")
    parser.add_argument("--screen", default="1600x900", help="the screen's size, WIDTHxHEIGHT")
    parser.add_argument("--idle-first", type=float, default=2, metavar="SECONDS",
                        help="how long the window sits idle after it appeared, before the turn")
    parser.add_argument("--runs", type=int, default=1, help="runs, each on a fresh server")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    program, tool = os.path.join(build, "mondakuru"), os.path.join(build, "tests", "mondakuru_layoutvars")
    for path in (program, tool):
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build with MONDAKURU_TESTS=ON first")
    layout = read_layout(tool)
    width, height = (int(n) for n in args.screen.split("x"))
    counts = [run(program, layout, width, height, args.seconds, args.idle_first) for _ in range(args.runs)]
    if len(counts) > 1:
        print(f"main thread wake-ups per run, in the first {min(FIRST, args.seconds):.0f} s / in "
              f"{args.seconds:.0f} s: " + "  ".join(f"{early}/{whole}" for early, whole in counts))


if __name__ == "__main__":
    main()
