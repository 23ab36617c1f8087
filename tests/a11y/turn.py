# One turn of Mondakuru played through accessibility alone, on a real X server
# with a private D-Bus session, the AT-SPI bus and Orca speaking into a file:
# keys on the focused button, the "Press" action of the result cell of the
# task's sum. Every text of the turn panel must reach the bus as a
# notification and be spoken by Orca, and the answer must land.
#   /usr/bin/python3 turn.py PROGRAM
import os
import sys

import session


def main():
    program = os.path.abspath(sys.argv[1])

    def play(running):
        import turnplay  # pyatspi connects to the session it finds at import
        return turnplay.play(running, program, os.path.dirname(program))

    return session.run("mondakuru-a11y-", ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"), play)


if __name__ == "__main__":
    sys.exit(main())
