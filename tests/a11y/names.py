# The name boxes as Orca reads them, on a real X server with openbox, a
# private D-Bus session, the AT-SPI bus and Orca speaking into a file: each
# box that gets the focus must be read with its whole name ("Mia", not
# "Mi"), the starting names and typed ones alike.
#   /usr/bin/python3 names.py PROGRAM
import os
import re
import subprocess
import sys
import time

import session
from session import Failure, wait_for

# The keys from Start, and what Orca must say after them, in this order.
STEPS = (
    (("Tab",), (r"^Numm vum Spiller 1 text\.$", r"^Spiller 1 selected\.$")),
    (("type:Mia", "Return", "Tab"), (r"^Numm vum Spiller 2 text\.$", r"^Spiller 2 selected\.$")),
    (("type:Noah", "Return", "shift+Tab"), (r"^Numm vum Spiller 1 text\.$", r"^Mia selected\.$")),
    (("Tab",), (r"^Numm vum Spiller 2 text\.$", r"^Noah selected\.$")),
)


def play(running, program):
    from turnplay import pump, spoken, start_orca  # pyatspi connects to the session it finds at import

    speech = start_orca(running)
    wait_for("Orca to start speaking", lambda: spoken(speech), timeout=30)
    env = dict(running.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = running.start("program", [program], env=env, cwd=os.path.dirname(program))
    mark = 0

    def said(patterns):
        nonlocal mark

        def match():
            lines, at = spoken(speech), mark
            for pattern in patterns:
                while at < len(lines) and not re.search(pattern, lines[at]):
                    at += 1
                if at == len(lines):
                    return None
                at += 1
            return at
        try:
            mark = wait_for("Orca to say %s" % " / ".join(patterns), match, timeout=15, pump=pump)
        except Failure:
            raise Failure("Orca did not say %s; it said %s" % (patterns, spoken(speech)[mark:]))

    said((r"^Mondakuru frame\.$", r"^Start push button\.$"))
    running.alive(process, "the program")
    window = wait_for("the window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Mondakuru$"], env=running.env, capture_output=True,
        text=True).stdout.split())[0]
    wait_for("the window to be active", lambda: subprocess.run(
        ["xdotool", "getactivewindow"], env=running.env, capture_output=True, text=True).stdout.strip() == window)
    time.sleep(0.5)
    for keys, patterns in STEPS:
        for key in keys:
            if key.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "60", key[5:]], env=running.env, check=True)
            else:
                subprocess.run(["xdotool", "key", key], env=running.env, check=True)
            time.sleep(0.4)
            pump()
        said(patterns)
    print("What Orca said:")
    for line in spoken(speech):
        print("   ", line)
    return 0


def main():
    program = os.path.abspath(sys.argv[1])
    tools = ("Xvfb", "dbus-daemon", "dbus-send", "xdotool", "xprop")
    return session.run("mondakuru-a11y-names-", tools, lambda running: play(running, program), window_manager=True)


if __name__ == "__main__":
    sys.exit(main())
