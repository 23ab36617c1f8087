# One turn of Mondakuru played through accessibility alone, on a real X server
# with a private D-Bus session, the AT-SPI bus and Orca speaking into a file:
# keys on the focused button, the "Press" action of the result cell of the
# task's sum. Every text of the turn panel must reach the bus as a
# notification and be spoken by Orca, and the answer must land.
#   /usr/bin/python3 turn.py PROGRAM
import os
import shutil
import sys
import tempfile

from session import Failure, Session

SKIP = 77


def main():
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("SKIP: at-spi2-core is not installed")
        return SKIP
    work = tempfile.mkdtemp(prefix="mondakuru-a11y-")
    session = Session(work)
    try:
        session.start_x()
        session.start_dbus()
        session.start_atspi()
        os.environ.update(session.env)
        import turnplay  # pyatspi connects to the session it finds at import
        return turnplay.play(session, program, os.path.dirname(program))
    except Failure as failure:
        print("FAIL:", failure)
        for name in ("orca-speech", "program"):
            path = os.path.join(work, name + ".log")
            if os.path.exists(path):
                print("--- %s ---\n%s" % (name, open(path, encoding="utf-8", errors="replace").read()[-3000:]))
        return 1
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
