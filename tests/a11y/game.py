# A whole game of Mondakuru played by keys alone with Orca listening, on a
# real X server with openbox, a private D-Bus session and the AT-SPI bus:
# the settings through the menu, both names typed, a colour chosen in the
# picker, then every turn to the winner's box and a new game. At every step
# the test checks what Orca said and where the keyboard focus is.
#   /usr/bin/python3 game.py SEEDED_PROGRAM FOLDER
# SEEDED_PROGRAM is the window over the tests' seeded random source; FOLDER
# holds dices/.
import os
import shutil
import sys
import tempfile

from session import Failure, Session

SKIP = 77


def main():
    program, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool", "xprop", "openbox"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("SKIP: at-spi2-core is not installed")
        return SKIP
    work = tempfile.mkdtemp(prefix="mondakuru-a11y-game-")
    session = Session(work)
    try:
        session.start_x()
        session.start_wm()
        session.start_dbus()
        session.start_atspi()
        os.environ.update(session.env)
        import gameplay  # pyatspi connects to the session it finds at import
        return gameplay.play(session, program, folder)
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


if __name__ == "__main__":
    sys.exit(main())
