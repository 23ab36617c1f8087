# The part of the turn test that speaks AT-SPI: imported once the private
# D-Bus session and the AT-SPI bus run, so pyatspi connects to them.
import os
import re
import subprocess

import pyatspi
from gi.repository import GLib

from session import Failure, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))

# What the turn panel says during one turn, as the announcer words it.
ROUND = re.compile(r"^Ronn 1: SPILLER 1\.$")
MOVED = re.compile(r"^([1-6]) Felde?r?\. Feld \d+: (\d+) plus (\d+)\.$")
RIGHT = "Richteg Äntwert."


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Notifications:
    """Every notification shown on the bus, by its name at that moment."""

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.seen.append(event.source.name)
        except Exception:  # the object may be gone already
            pass

    def since(self, start):
        return self.seen[start:]


def find(root, predicate):
    return pyatspi.findDescendant(root, lambda o: o is not None and predicate(o))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def focused(app):
    return find(app, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))


def press_cell(app, value):
    """Answers through the accessible "Press" action of the first result cell
    that shows VALUE ("17, dat éischt vun zwee"), as a screen reader user does."""
    cell = find(app, lambda o: re.match(r"%d(, |$)" % value, o.name) and o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and o.getState().contains(pyatspi.STATE_SHOWING))
    if cell is None:
        raise Failure("no result cell button named %d" % value)
    try:
        action = cell.queryAction()
    except NotImplementedError:
        raise Failure("the result cell %d has no accessible action" % value)
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure("the result cell %d offers %s, not Press" % (value, names))
    action.doAction(names.index("Press"))


def press_focused(app, session, window, name):
    button = wait_for("the focus on \"%s\"" % name, lambda: (lambda f: f if f is not None and f.name == name else None)(
        focused(app)), pump=pump)
    if button.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        raise Failure("the focus is on a %s, not a button" % button.getRoleName())
    subprocess.run(["xdotool", "key", "--window", window, "space"], env=session.env, check=True)


def a11y_send(session, *args):
    """Runs dbus-send on the AT-SPI bus and returns its reply."""
    if not getattr(session, "a11y_bus", None):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=session.env, capture_output=True, text=True).stdout
        session.a11y_bus = reply.split('"')[1]
    return subprocess.run(["dbus-send", "--bus=" + session.a11y_bus, "--print-reply"] + list(args),
                          capture_output=True, text=True).stdout


def application_locale(session, pid):
    """What the program answers to the AT-SPI question of its language (the
    Application interface's GetLocale, for messages)."""
    dbus = ["--dest=org.freedesktop.DBus", "/org/freedesktop/DBus"]
    for name in re.findall(r'string "(:[0-9.]+)"', a11y_send(session, *dbus, "org.freedesktop.DBus.ListNames")):
        owner = a11y_send(session, *dbus, "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name).split()
        if owner and owner[-1] == str(pid):
            reply = a11y_send(session, "--dest=" + name, "/org/a11y/atspi/accessible/root",
                              "org.a11y.atspi.Application.GetLocale", "uint32:5")
            found = re.search(r'string "([^"]*)"', reply)
            return found.group(1) if found else None
    return None


def start_orca(session):
    speech = os.path.join(session.work, "orca-speech.log")
    open(speech, "w").close()
    env = dict(session.env, MONDAKURU_SPEECH_LOG=speech)
    session.start("orca", ["/usr/bin/python3", os.path.join(HERE, "orcarun.py"), os.path.join(session.work, "orca"),
                           os.path.join(session.work, "orca-debug.log")], env=env)
    return speech


def spoken(path):
    with open(path, encoding="utf-8") as log:
        return [line.rstrip("\n") for line in log]


def heard(speech, text):
    """Waits until Orca has spoken TEXT: a listener hears a step out before the
    next key, and Orca drops a notification that a newer one of the same
    object overtakes in its queue."""
    wait_for("Orca to speak \"%s\"" % text, lambda: any(text in line for line in spoken(speech)), timeout=10,
             pump=pump)


def play(session, program, folder):
    speech = start_orca(session)
    wait_for("Orca to start speaking", lambda: spoken(speech), timeout=30)
    notes = Notifications()
    env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = session.start("program", [program], env=env, cwd=folder)
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        session.alive(process, "the program")
        for app in desktop:
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None
    app = wait_for("the program on the AT-SPI bus", application, pump=pump)
    window = wait_for("the window", lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Mondakuru$"],
                                                           env=session.env, capture_output=True, text=True).stdout.split(),
                      pump=pump)[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=session.env, check=True)
    locale = application_locale(session, process.pid)
    if locale != "lb_LU":
        raise Failure("the program tells assistive technology its language is %r, not lb_LU" % locale)
    mark = len(notes.seen)
    press_focused(app, session, window, "Start")
    wait_for("the round caption", lambda: any(ROUND.match(n) for n in notes.since(mark)), pump=pump)
    heard(speech, "Ronn 1: SPILLER 1.")
    for name, words in (("Numm vum Spiller 1", "ass drun"), ("1. Wierfelen.", "aktuelle Schrëtt")):
        shown = find(app, lambda o: o.name == name)
        if shown is None or shown.description != words:
            raise Failure("\"%s\" does not say \"%s\" on the bus" % (name, words))
    mark = len(notes.seen)
    press_focused(app, session, window, "Wierfelen")
    moved = wait_for("the moved distance and the task",
                     lambda: next((MOVED.match(n) for n in notes.since(mark) if MOVED.match(n)), None), pump=pump)
    total = int(moved.group(2)) + int(moved.group(3))
    heard(speech, moved.group(0))
    mark = len(notes.seen)
    press_cell(app, total)
    wait_for("the result", lambda: any(n.startswith(RIGHT) for n in notes.since(mark)), pump=pump)
    result = find(app, lambda o: o.getRole() == pyatspi.ROLE_TEXT and o.name.startswith("4. "))
    if result is None or text_of(result) != RIGHT.rstrip("."):
        raise Failure("the result box does not read \"Richteg Äntwert\"")
    print("notifications on the bus:", notes.seen)
    print("answered %d by the cell's action" % total)
    heard(speech, RIGHT)
    print("Orca said:", spoken(speech))
    return 0
