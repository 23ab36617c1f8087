# The part of the whole-game test that speaks AT-SPI and keys: imported once
# the private D-Bus session and the AT-SPI bus run. Every step presses keys
# (xdotool, on the focused window; a sum is typed as its digits), then waits
# until Orca has said what the step must say, in that order, and checks the
# keyboard focus as the bus reports it.
import re
import statistics
import subprocess
import time

import pyatspi

from session import Failure, wait_for
from turnplay import pump, spoken, start_orca

SEED = 98  # with two players: a blocked roll near the goal, 14 turns
NAMES = ("Anna", "Ben", "Cara", "Dan")  # the players' names, as many as take part
WRONG_PLAYER = 1  # Ben answers wrong once: in his first turn where he struck a value not the task's sum
NO_CELL = "9"  # typed first in the wrong turn: no cell holds it
BACK = 3  # "3 Felder zréckréckelen"
GOAL = 29
# The result grid, 7 cells a row.
VALUES = (11, 11, 16, 16, 22, 22, 28, 12, 12, 17, 17, 23, 23, 28, 13, 13, 18, 18, 24, 24, 29,
          14, 14, 19, 19, 25, 25, 29, 15, 15, 20, 20, 26, 26, 30, 15, 15, 21, 21, 27, 27, 30)
PITCH = 40  # between the cells' left and top edges
# A cell of a value the grid holds more than once says which of them it is.
PLACES = ("éischt", "zweet", "drëtt", "véiert")
COUNTS = {2: "vun zwee", 3: "vun dräi", 4: "vu véier"}


def cell_name(cell):
    """The spoken name of result cell CELL: "17, dat zweet vun zwee"."""
    value = VALUES[cell]
    count = VALUES.count(value)
    if count < 2:
        return str(value)
    return "%d, dat %s %s" % (value, PLACES[VALUES[:cell].count(value)], COUNTS[count])


def field_words(field):
    return "START" if field == 0 else "ZIEL" if field == GOAL else "Feld %d" % field


class Focus:
    """Each object that reports it took the focus: its role, name and the object."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_focused, "object:state-changed:focused", "focus:")

    def on_focused(self, event):
        if event.type.startswith("object:") and not event.detail1:
            return
        try:
            source = event.source
            self.events.append((source.getRoleName(), source.name, source))
        except Exception:  # gone already
            self.events.append((None, None, None))

    def last(self):
        return self.events[-1] if self.events else (None, None, None)


class Game:
    def __init__(self, session, speech):
        self.session = session
        self.speech = speech
        self.focus = Focus()
        self.mark = 0  # speech lines already matched
        self.origin = None  # the screen place of the first result cell
        self.keys = 0  # keys pressed so far, a typed character one key
        # Each turn as (number, player, outcome, keys): from its Start or
        # Weider to the answer, or to the roll where none is asked.
        self.turn_keys = []
        self.cells_heard = set()  # the names of the cells a typed number reached

    def key(self, *keys):
        for name in keys:
            self.settle()
            subprocess.run(["xdotool", "key", name], env=self.session.env, check=True)
            self.keys += 1

    def type(self, text):
        self.settle()
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.session.env, check=True)
        self.keys += len(text)

    def settle(self):
        """Waits until Orca has stopped speaking for a moment: a key that comes
        while it is busy may reach the program late or twice."""
        count, since = len(spoken(self.speech)), time.monotonic()
        deadline = since + 3
        while time.monotonic() - since < 0.25 and time.monotonic() < deadline:
            pump()
            time.sleep(0.05)
            now = len(spoken(self.speech))
            if now != count:
                count, since = now, time.monotonic()

    def said(self, *patterns, timeout=10):
        """Waits until Orca has said lines matching the patterns, in this order,
        after what earlier steps matched; returns their matches."""
        def match():
            lines = spoken(self.speech)
            found, at = [], self.mark
            for pattern in patterns:
                while at < len(lines) and not re.search(pattern, lines[at]):
                    at += 1
                if at == len(lines):
                    return None
                found.append(re.search(pattern, lines[at]))
                at += 1
            return found, at
        try:
            found, self.mark = wait_for("Orca to say %s" % " / ".join(patterns), match, timeout=timeout, pump=pump)
        except Failure:
            raise Failure("Orca did not say %s; it said %s" % (patterns, spoken(self.speech)[self.mark:]))
        return found

    def said_one(self, choices, timeout=15):
        """Waits for the first of several outcomes; returns its name and match."""
        def match():
            lines = spoken(self.speech)
            for at in range(self.mark, len(lines)):
                for name, pattern in choices.items():
                    found = re.search(pattern, lines[at])
                    if found:
                        return name, found, at + 1
            return None
        try:
            name, found, self.mark = wait_for("one of %s" % list(choices), match, timeout=timeout, pump=pump)
        except Failure:
            raise Failure("Orca said none of %s; it said %s" % (list(choices.values()), spoken(self.speech)[self.mark:]))
        return name, found

    def focused(self, role, name, events=None):
        """Checks that the focus is on the object; events, if given, is the
        number of focus reports before the step, which must have grown."""
        def on_it():
            if events is not None and len(self.focus.events) <= events:
                return None
            last = self.focus.last()
            return last if last[0] == role and last[1] == name else None
        try:
            return wait_for("the focus on %s %s" % (role, name), on_it, timeout=10, pump=pump)
        except Failure:
            raise Failure("the focus is on %s, not on %s %r" % (self.focus.last(), role, name))

    def cell_focused(self, cell, events):
        """Checks that the keyboard is on result cell CELL."""
        place = self.place(self.focused("push button", cell_name(cell), events)[2])
        at = (place[1] - self.origin[1]) // PITCH * 7 + (place[0] - self.origin[0]) // PITCH
        if at != cell:
            raise Failure("the focus is on cell %d, not %d" % (at, cell))

    def open_menu_bar(self):
        """Alt alone, once: the menu bar takes the keyboard with its first
        menu, "Spill", every time."""
        events = len(self.focus.events)
        self.key("alt")
        self.said(r"^Spill popup menu\.$")
        self.focused("popup menu", "Spill", events)

    @staticmethod
    def place(obj):
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y

    def step(self, title):
        print("--", title)


def settings(game, names):
    """The first two names, one colour, then the player count and the rules
    through the menu (the first key the program gets after its start must
    not be Alt: Qt's menu bar misses it then), then the other names."""
    counts = [r"^1 Spiller\.$", r"^2 Spiller checked\.$"] + [r"^%d Spiller\.$" % n for n in range(3, len(names) + 1)]
    menu = [("%d Spiller" % len(names), ["Right", "Down", "Right"] + ["Down"] * (len(names) - 1),
             [r"^Astellungen popup menu\.$", r"^Spiller popup menu\.$"] + counts),
            ("3 Felder zréckréckelen", ["Right", "Down", "Down", "Right", "Down"],
             [r"^Astellungen popup menu\.$", r"^Spiller popup menu\.$", r"^Rechefeeler popup menu\.$",
              r"^2 Felder zréckréckelen checked\.$", r"^3 Felder zréckréckelen\.$"]),
            ("Genau Wierfelpunkten", ["Right", "Down", "Down", "Down", "Right", "Down"],
             [r"^Astellungen popup menu\.$", r"^Spiller popup menu\.$", r"^Rechefeeler popup menu\.$",
              r"^Am Zil ukommen popup menu\.$", r"^D'Zil passéieren däerfen checked\.$", r"^Genau Wierfelpunkten\.$"])]
    for slot, name in enumerate(names[:2]):
        type_name(game, slot, name)
    game.step("colour of Anna")
    game.key("Tab")
    game.said(r"^Faarf: Anna push button\.$", r"^Rout\.$")
    game.focused("push button", "Faarf: Anna")
    game.key("space")
    game.said(r"^List with 20 items\.$", r"^notification Aktuell Faarf: Rout\.$")
    game.focused("list", "")
    for colour in ("Knallgréng", "Giel", "Blo", "Pink"):
        game.key("Down")
        game.said(r"^%s\.$" % colour)
    events = len(game.focus.events)
    game.key("Return")
    game.said(r"^Faarf: Anna push button\.$", r"^Pink\.$")
    game.focused("push button", "Faarf: Anna", events)
    game.step("Tab order: the swatches, the result cells, Start")
    game.key("Tab")
    game.said(r"^%s push button\.$" % cell_name(0), r"^fräi\.$")
    game.origin = game.place(game.focused("push button", cell_name(0))[2])
    game.key("Tab")
    game.said(r"^Start push button\.$")
    game.focused("push button", "Start")

    for item, keys, words in menu:
        game.step("menu: " + item)
        game.open_menu_bar()
        for key, pattern in zip(keys, words):
            game.key(key)
            game.said(pattern)
        events = len(game.focus.events)
        game.key("Return")
        game.said(r"^Start push button\.$")  # back where it was
        game.focused("push button", "Start", events)
    if len(names) > 2:
        game.step("the other names, then back to Start")
        game.key("Tab", "Tab")
        for slot in range(2, len(names)):
            type_name(game, slot, names[slot])
        game.key("Tab")
        game.said(r"^Faarf: Anna push button\.$")
        game.key("Tab")
        game.said(r"^%s push button\.$" % cell_name(0))
        events = len(game.focus.events)
        game.key("Tab")
        game.said(r"^Start push button\.$")
        game.focused("push button", "Start", events)


def type_name(game, slot, name):
    """Tab to the name box of the slot, the name typed and ended with Return."""
    game.step("name %d: %s" % (slot + 1, name))
    game.key("Tab")
    game.said(r"^Numm vum Spiller %d text\.$" % (slot + 1))
    game.focused("text", "Numm vum Spiller %d" % (slot + 1))
    game.type(name)
    game.key("Return")
    game.said(r"^%s$" % name)  # the whole name

def reach(game, target, cursor):
    """Types the value of cell TARGET, the player's first free cell of it:
    the keyboard moves there and Orca says the cell, or says it again where
    the keyboard was on it already."""
    events = len(game.focus.events)
    game.type(str(VALUES[target]))
    name = re.escape(cell_name(target))
    if target == cursor:
        game.said(r"^notification %s\. fräi" % name)
    else:
        game.said(r"^%s push button\.$" % name, r"^fräi")
        game.cell_focused(target, events)
    game.cells_heard.add(cell_name(target))


def answer(game, target, cursor, wrong):
    """Types the value of cell TARGET and strikes it with Return; a wrong
    answer first types a number no cell holds."""
    if wrong:
        game.type(NO_CELL)
        game.said(r"^notification Kee Feld mat %s\.$" % NO_CELL)
    reach(game, target, cursor)
    events = len(game.focus.events)
    game.key("Return")
    return events


def first_free(struck, value):
    """The first cell of the value the player has not struck, or None."""
    return next((c for c in range(len(VALUES)) if VALUES[c] == value and c not in struck), None)


def wrong_target(struck, total):
    """A cell for a wrong answer: of a value the player struck a cell of
    before, the next free one, which says which of them it is."""
    values = sorted({VALUES[c] for c in struck} - {total})
    return next(c for c in (first_free(struck, v) for v in values) if c is not None)


def turns(game, names):
    positions, struck = [0] * len(names), [set() for _ in names]
    wrong_done = False
    player, round_, turn, cursor = 0, 1, 0, 0
    game.step("Start")
    begun = game.keys
    game.key("space")
    game.said(r"^notification Ronn 1: ANNA\.$")
    game.focused("push button", "Wierfelen")
    while True:
        turn += 1
        name = names[player]
        if turn == len(names) + 1:
            where(game, names, positions, player)
            begun += 1  # W is not a key the turn needs
        game.step("turn %d: %s rolls" % (turn, name))
        events = len(game.focus.events)
        game.key("space")
        outcome, found = game.said_one({
            "moved": r"^notification ([1-6]) Felde?r?\. (Feld \d+|ZIEL): (\d+) plus (\d+)\.$",
            "blocked": r"^notification Kann net réckelen! Gewierfelt: ([1-6])\. Nach (\d+) Felde?r? bis ZIEL\.$",
            "won": r"^notification Gewierfelt: [1-6]\. Elo op ZIEL\. Gewënner ass: (\w+)\.$"})
        if outcome == "won":
            if found.group(1) != name:
                raise Failure("the winner is %s, not %s" % (found.group(1), name))
            game.said(r"^OK push button\.$")
            game.focused("push button", "OK")
            game.turn_keys.append((turn, name, outcome, game.keys - begun))
            return name
        dice = int(found.group(1))
        if outcome == "blocked":
            if positions[player] + dice <= GOAL:
                raise Failure("%s could move %d from field %d" % (name, dice, positions[player]))
            if int(found.group(2)) != GOAL - positions[player]:
                raise Failure("the blocked roll says %s fields to ZIEL from field %d" % (found.group(2), positions[player]))
            game.focused("push button", "Weider", events)
        else:
            positions[player] += dice
            if found.group(2) != field_words(positions[player]):
                raise Failure("the pawn is said on %s, not %s" % (found.group(2), field_words(positions[player])))
            game.cell_focused(cursor, events)
            total = int(found.group(3)) + int(found.group(4))
            wrong = (not wrong_done and player == WRONG_PLAYER
                     and any(VALUES[c] != total and first_free(struck[player], VALUES[c]) is not None
                             for c in struck[player]))
            wrong_done |= wrong
            target = wrong_target(struck[player], total) if wrong else first_free(struck[player], total)
            if target is None:
                raise Failure("no free cell for %d" % total)
            events = answer(game, target, cursor, wrong)
            cursor = target
            struck[player].add(target)
            left = sum(1 for c in range(len(VALUES)) if VALUES[c] == VALUES[target] and c not in struck[player])
            strike = r"%d duerchgestrach, %s\." % (VALUES[target], "nach %d fräi" % left if left else "keng méi fräi")
            if wrong:
                positions[player] = max(0, positions[player] - BACK)
                game.said(r"^notification Falsch Äntwert\. %s 3 Felder zréckréckelen\. Elo op %s\.$"
                          % (strike, field_words(positions[player])))
            else:
                game.said(r"^notification Richteg Äntwert\. %s$" % strike)
            game.focused("push button", "Weider", events)
        game.turn_keys.append((turn, name, outcome, game.keys - begun))
        player = (player + 1) % len(names)
        round_ += player == 0
        game.step("Weider: %s" % names[player])
        events = len(game.focus.events)
        begun = game.keys
        game.key("space")
        game.said(r"^notification Ronn %d: %s\.$" % (round_, names[player].upper()))
        game.focused("push button", "Wierfelen", events)


def where(game, names, positions, player):
    """W: every pawn's place and the fields left to ZIEL, from the player
    whose turn it is."""
    game.step("W: where the pawns are")
    told = []
    for p in list(range(player, len(names))) + list(range(player)):
        place = field_words(positions[p])
        left = GOAL - positions[p]
        told.append("%s: ZIEL\\." % names[p] if left == 0 else "%s: %s, nach %d %s bis ZIEL\\."
                    % (names[p], place, left, "Feld" if left == 1 else "Felder"))
    game.key("w")
    game.said(r"^notification %s$" % " ".join(told))


def print_turn_keys(turn_keys):
    """The keys of each turn, and their median, fewest and most: over all
    turns, and over the turns that asked for an answer."""
    print("Keys per turn (from Start or Weider to the answer):")
    for turn, name, outcome, keys in turn_keys:
        print("    turn %2d  %-6s %-8s %2d keys" % (turn, name, outcome, keys))
    for title, counts in (("all turns", [k for _t, _n, _o, k in turn_keys]),
                          ("answered turns", [k for _t, _n, o, k in turn_keys if o == "moved"])):
        if counts:
            print("    %s (%d): median %g, min %d, max %d" % (title, len(counts), statistics.median(counts),
                                                            min(counts), max(counts)))


def start_game(session, arguments, folder):
    """Orca, then the program with its accessibility bridge on, until Orca has
    read the window and the window is active; the game's keys and speech."""
    speech = start_orca(session)
    wait_for("Orca to start speaking", lambda: spoken(speech), timeout=30)
    env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = session.start("program", arguments, env=env, cwd=folder)
    game = Game(session, speech)
    game.said(r"^Mondakuru frame\.$", r"^Start push button\.$", timeout=30)
    session.alive(process, "the program")
    window = wait_for("the window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Mondakuru$"], env=session.env, capture_output=True,
        text=True).stdout.split())[0]
    # The keys go to the active window; Qt takes Alt for the menu bar only once its window is active.
    wait_for("the window to be active", lambda: subprocess.run(
        ["xdotool", "getactivewindow"], env=session.env, capture_output=True, text=True).stdout.strip() == window)
    time.sleep(0.5)
    return game


def play(session, program, folder, players=2):
    game = start_game(session, [program, str(SEED)], folder)
    speech = game.speech
    names = NAMES[:players]
    settings(game, names)
    winner = turns(game, names)
    told_apart = sorted(name for name in game.cells_heard if "dat éischt" not in name and "," in name)
    if not told_apart:
        raise Failure("no typed number reached a cell of its value past the first: %s" % sorted(game.cells_heard))
    print("Cells past the first of their value reached by typing:", told_apart)
    game.step("the winner's box closed, a new game")
    game.key("Return")
    game.said(r"^notification D'Spill ass eriwwer\. Fir en neit Spill: Alt, Spill, Neit Spill\.$")
    game.open_menu_bar()
    game.key("Down")
    game.said(r"^Neit Spill\.$")
    events = len(game.focus.events)
    game.key("Return")
    game.said(r"^Start push button\.$", r"^notification Neit Spill: ")
    game.focused("push button", "Start", events)
    print_turn_keys(game.turn_keys)
    print("Winner: %s. What Orca said, from the start to the new game:" % winner)
    for line in spoken(speech):
        print("   ", line)
    return 0
