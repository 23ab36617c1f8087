# The processes of the accessibility test: an X server, a private D-Bus
# session and the AT-SPI bus, each ended by its own id. Every wait polls
# against a deadline.
import os
import shutil
import signal
import subprocess
import tempfile
import time


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=15.0, step=0.05, pump=None):
    """Calls probe until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)


class Session:
    """The processes of one run, ended in reverse order."""

    def __init__(self, work):
        self.work = work
        self.env = dict(os.environ)
        for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.env.update(HOME=work, XDG_RUNTIME_DIR=os.path.join(work, "run"), XDG_CONFIG_HOME=os.path.join(work, "config"),
                        XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.processes = []

    def start(self, name, args, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "w")
        kwargs.setdefault("stdout", log)
        process = subprocess.Popen(args, env=kwargs.pop("env", self.env), stderr=log, start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def alive(self, process, name):
        if process.poll() is not None:
            raise Failure("%s ended with status %s; see %s.log" % (name, process.returncode, name))

    def stop(self):
        """Ends each started process and what it started itself (each runs in
        a process group of its own)."""
        for _name, process in reversed(self.processes):
            self.signal(process, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.signal(process, signal.SIGKILL)
                process.wait()

    @staticmethod
    def signal(process, number):
        try:
            os.killpg(process.pid, number)
        except ProcessLookupError:
            pass

    def start_x(self):
        read, write = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x900x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failure("Xvfb printed no display number")
        self.env["DISPLAY"] = ":" + display

    def start_wm(self):
        """openbox, as on a desktop: it gives the main window the keyboard back
        when a message box closes."""
        self.start("openbox", ["openbox"], stdin=subprocess.DEVNULL)

        def managed():
            query = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            return "window id" in query.stdout
        wait_for("the window manager", managed)

    def start_dbus(self):
        process = self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                             stdout=subprocess.PIPE, text=True)
        address = process.stdout.readline().strip()
        if not address:
            raise Failure("dbus-daemon printed no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_atspi(self):
        self.start("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def bus_ready():
            query = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                    "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
            return query.returncode == 0 and "unix:" in query.stdout
        wait_for("the AT-SPI bus", bus_ready)


SKIP = 77


def run(prefix, tools, play, window_manager=False):
    """Checks that the tools are installed, starts an X server (with openbox
    when window_manager), a private D-Bus session and the AT-SPI bus in a
    fresh folder, and returns what play(session) returns; on a failure it
    prints the speech and the program's log and returns 1, SKIP when a tool
    is missing."""
    for tool in tools + (("openbox",) if window_manager else ()):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("SKIP: at-spi2-core is not installed")
        return SKIP
    work = tempfile.mkdtemp(prefix=prefix)
    session = Session(work)
    try:
        session.start_x()
        if window_manager:
            session.start_wm()
        session.start_dbus()
        session.start_atspi()
        os.environ.update(session.env)
        return play(session)
    except Failure as failure:
        print("FAIL:", failure)
        for name in ("orca-speech", "program"):
            path = os.path.join(work, name + ".log")
            if os.path.exists(path):
                print("--- %s ---\n%s" % (name, open(path, encoding="utf-8", errors="replace").read()[-6000:]))
        return 1
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)
