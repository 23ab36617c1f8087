# A whole game of Mondakuru played by keys alone with Orca listening, on a
# real X server with openbox, a private D-Bus session and the AT-SPI bus:
# the settings through the menu, both names typed, a colour chosen in the
# picker, then every turn to the winner's box and a new game. At every step
# the test checks what Orca said and where the keyboard focus is.
#   /usr/bin/python3 game.py SEEDED_PROGRAM FOLDER [PLAYERS]
# SEEDED_PROGRAM is the window over the tests' seeded random source; FOLDER
# holds dices/; PLAYERS is 2 (the default), 3 or 4.
import os
import sys

import session


def main():
    program, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    players = int(sys.argv[3]) if len(sys.argv) > 3 else 2

    def play(running):
        import gameplay  # pyatspi connects to the session it finds at import
        return gameplay.play(running, program, folder, players)

    tools = ("Xvfb", "dbus-daemon", "dbus-send", "xdotool", "xprop")
    return session.run("mondakuru-a11y-game-", tools, play, window_manager=True)


if __name__ == "__main__":
    sys.exit(main())
