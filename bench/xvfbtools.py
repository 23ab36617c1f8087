"""One Xvfb server and a small Xlib client (ctypes) for the start-up and idle scripts.

The client finds the top-level window of a program and tells when it has been
painted: the server runs with a black root (-br) and Qt maps its windows without
a background, so the window area stays black until the program's first frame
reaches the server. Under a window manager the top-level window is the
manager's frame; the client finds the program's own window inside it and looks
only there, since the manager paints its borders at once.
"""

import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import time

IS_VIEWABLE = 2
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
REVERT_TO_PARENT = 2
CURRENT_TIME = 0


def layout_tool_in(build):
    """The layout tool of build directory `build` (tests/common/layoutvars.cpp),
    which CMake builds with the benchmarks."""
    return os.path.join(build, "tests", "mondakuru_layoutvars")


def read_layout(tool):
    """{NAME: number} of the window's places and sizes, in pixels of the client
    area below the menu bar, as the layout tool `tool` prints them from the
    program's own tables (spill/tables/layout.h) and as the smoke tests read
    them (tests/smoke/xsession.sh); exits when the tool is missing or fails."""
    if not os.access(tool, os.X_OK):
        sys.exit(f"missing {tool}: build it first")
    run = subprocess.run([tool], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"the layout tool {tool} failed")
    layout = {}
    for line in run.stdout.splitlines():
        match = re.fullmatch(r"([A-Z][A-Z0-9_]*)=(-?[0-9]+)", line)
        if not match:
            sys.exit(f"the layout tool {tool} printed {line!r}, not NAME=NUMBER")
        layout[match[1]] = int(match[2])
    return layout


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", XMapEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Xvfb:
    """An Xvfb server on a free display, for the life of a `with` block."""

    def __init__(self, width=1600, height=900):
        self.size = f"{width}x{height}x24"
        self.proc = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
             "-nolisten", "tcp", "-br", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


class XClient:
    """A connection to the display that looks at top-level windows and pixels."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                ctypes.POINTER(XWindowAttributes)]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                                 ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        # A window may vanish between listing and asking about it: ignore such errors.
        self.ignore = ERROR_HANDLER(lambda display, event: 0)
        self.x.XSetErrorHandler(self.ignore)
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        # The server tells of each new top-level window, so that waiting for
        # one costs it nothing.
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)

    def viewable_windows(self, parent_window=None):
        """(x, y, width, height, id) of every mapped child of `parent_window`,
        by default of every mapped top-level window."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, parent_window or self.root, ctypes.byref(root),
                                 ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return []
        found = []
        for i in range(count.value):
            attrs = XWindowAttributes()
            if self.x.XGetWindowAttributes(self.dpy, children[i], ctypes.byref(attrs)) \
                    and attrs.map_state == IS_VIEWABLE:
                found.append((attrs.x, attrs.y, attrs.width, attrs.height, children[i]))
        if children:
            self.x.XFree(children)
        return found

    def program_area(self, window, width):
        """(x, y, width, height) on the screen of the window exactly `width` wide
        in the top-level `window` (the window itself, or the program's window in
        a window manager's frame), or None while there is none."""
        found = self.find_by_width(window, width)
        if not found:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.dpy, found[4], self.root, 0, 0, ctypes.byref(x),
                                     ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value, found[2], found[3]

    def find_by_width(self, window, width):
        """`window` or its first mapped descendant exactly `width` wide, or None."""
        if window[2] == width:
            return window
        for child in self.viewable_windows(window[4]):
            found = self.find_by_width(child, width)
            if found:
                return found
        return None

    def has_window_manager(self):
        """True once a window manager has announced itself on the root window."""
        atom = self.x.XInternAtom(self.dpy, b"_NET_SUPPORTING_WM_CHECK", True)
        if not atom:
            return False
        kind, format_, items, rest = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        self.x.XGetWindowProperty(self.dpy, self.root, atom, 0, 1, False, 0, ctypes.byref(kind),
                                  ctypes.byref(format_), ctypes.byref(items), ctypes.byref(rest),
                                  ctypes.byref(data))
        if data:
            self.x.XFree(data)
        return items.value > 0

    def row_is_black(self, x, y, width):
        """True while every pixel of the row of `width` pixels at (x, y) is black."""
        image = self.x.XGetImage(self.dpy, self.root, x, y, width, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return True
        pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line)
        black = not pixels.strip(b"\0")
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        return black

    def newly_mapped(self, min_width):
        """(x, y, width, height, id) of the top-level windows at least `min_width`
        wide that the server has reported mapped since the last call and that
        still exist."""
        found = []
        while self.x.XPending(self.dpy):
            event = XEvent()
            self.x.XNextEvent(self.dpy, ctypes.byref(event))
            if event.type != MAP_NOTIFY:
                continue
            attrs = XWindowAttributes()
            if self.x.XGetWindowAttributes(self.dpy, event.map.window, ctypes.byref(attrs)) \
                    and attrs.width >= min_width:
                found.append((attrs.x, attrs.y, attrs.width, attrs.height, event.map.window))
        return found

    def wait_painted(self, min_width, deadline):
        """Waits for a top-level window at least `min_width` wide to be mapped and
        for its first frame; returns (mapped, painted) in time.monotonic() seconds,
        or None. Until the mapping the client only reads what the server sends;
        after it, it reads one row every half millisecond, so that watching
        loads the server as little as it can."""
        mapped, window, area = None, None, None
        while time.monotonic() < deadline:
            for top in self.newly_mapped(min_width):
                mapped, window, area = mapped or time.monotonic(), top, None
            if window and not area:
                area = self.program_area(window, min_width)
            if area:
                x, y, width, height = area
                if not self.row_is_black(x, y + height // 2, width):
                    return mapped, time.monotonic()
            time.sleep(0.0005)
        return None

    def focus(self, window):
        """Gives the window the keyboard focus, as a desktop does with a new window."""
        self.x.XSetInputFocus(self.dpy, window, REVERT_TO_PARENT, CURRENT_TIME)
        self.x.XFlush(self.dpy)

    def wait_no_windows(self, min_width, timeout=5.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end and any(w[2] >= min_width for w in self.viewable_windows()):
            time.sleep(0.005)
        self.newly_mapped(min_width)  # forget the windows of the program that has ended


class WindowManager:
    """openbox on the display, for the life of a `with` block, as on a desktop."""

    def __init__(self, display, client):
        self.display = display
        self.client = client
        self.proc = None

    def __enter__(self):
        env = dict(os.environ, DISPLAY=self.display)
        try:
            self.proc = subprocess.Popen(["openbox"], env=env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except FileNotFoundError:
            sys.exit("openbox is missing: install Debian's openbox, or measure with --no-window-manager")
        deadline = time.monotonic() + 20
        while not self.client.has_window_manager():
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("openbox did not start")
            time.sleep(0.01)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def proc_status(pid, field):
    """A kB figure (VmHWM, VmRSS) or a count from /proc/PID/status."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise KeyError(field)


def launch(program, display):
    """Starts the program in its own directory (it reads dices/ from there) on the display."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.Popen([os.path.abspath(program)], cwd=os.path.dirname(os.path.abspath(program)),
                            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def programs_in(build):
    """The game and the bare window in build directory `build`; exits when one is missing."""
    programs = {"mondakuru": os.path.join(build, "mondakuru"),
                "barewindow": os.path.join(build, "bench", "barewindow")}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build it first")
    return programs
