# The name boxes as Orca reads them, on a real X server with openbox, a
# private D-Bus session, the AT-SPI bus and Orca speaking into a file: each
# box that gets the focus must be read with its whole name ("Mia", not
# "Mi"), the starting names and typed ones alike.
#   /usr/bin/python3 names.py PROGRAM
import os
import sys

import session

# The keys from Start, and what Orca must say after them, in this order.
STEPS = (
    (("Tab",), (r"^Numm vum Spiller 1 text\.$", r"^Spiller 1 selected\.$")),
    (("type:Mia", "Return", "Tab"), (r"^Numm vum Spiller 2 text\.$", r"^Spiller 2 selected\.$")),
    (("type:Noah", "Return", "shift+Tab"), (r"^Numm vum Spiller 1 text\.$", r"^Mia selected\.$")),
    (("Tab",), (r"^Numm vum Spiller 2 text\.$", r"^Noah selected\.$")),
)


def play(running, program):
    from gameplay import start_game  # pyatspi connects to the session it finds at import
    from turnplay import spoken

    game = start_game(running, [program], os.path.dirname(program))
    for keys, patterns in STEPS:
        for key in keys:
            if key.startswith("type:"):
                game.type(key[5:])
            else:
                game.key(key)
        game.said(*patterns, timeout=15)
    print("What Orca said:")
    for line in spoken(game.speech):
        print("   ", line)
    return 0


def main():
    program = os.path.abspath(sys.argv[1])
    tools = ("Xvfb", "dbus-daemon", "dbus-send", "xdotool", "xprop")
    return session.run("mondakuru-a11y-names-", tools, lambda running: play(running, program), window_manager=True)


if __name__ == "__main__":
    sys.exit(main())
