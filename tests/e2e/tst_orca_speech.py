#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A keyboard-only game of the built program, as the screen reader Orca speaks it.

Orca runs on a private desktop and writes every phrase it would speak to its
debug file as it goes, each with the time it was said. The game is played
from the keyboard, each key's time noted: Tab to the board, one boat and
Ctrl+N from the settings, a sweep of the board row by row with the arrow
keys up to the shot that ends the game, Ctrl+N on the board, then two mouse
clicks on one cell. The sweep goes at a player's brisk pace, a key every
SWEEP_SECONDS whatever Orca is doing; every other key waits until Orca has
spoken what it led to and gone quiet.
Afterwards each action's phrases are those Orca said after it and before the
next one, and the sweep's are taken in the order Orca said them: every shot up
to "Game over!" must be spoken as its cell's new state, then its messages in
their order, before Orca speaks the next cell; and each new game must be
told. Every wait is bounded; only the processes started here are stopped.

Usage: tst_orca_speech.py PROGRAM QT_VERSION
"""

import datetime
import json
import os
import re
import subprocess
import sys
import tempfile
import time

from checking import Failure, check
from children import stop

START_SECONDS = 60
# The sweep's pace: a key every this long, as a player who knows the game
# moves, and no waiting for Orca between.
SWEEP_SECONDS = 0.3
# Time for Orca to take up a key before the next one, at least.
KEY_SECONDS = 0.3
# A click leads to a cell in another row, which Orca reads whole.
CLICK_SECONDS = 3
# Orca has worked through a key once its debug file stopped growing for
# this long: on a busy machine, that is later than the times above.
QUIET_SECONDS = 0.4
# Orca speaks the cell a key reached within about a second; on a busy
# machine, some seconds.
CELL_SECONDS = 30
PLAY_SECONDS = 540
SIZE = 10
PRIVATE_DESKTOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "private-desktop")

# Orca's debug file opens each event it works on with such a line (Orca 43:
# "vvvvv PROCESS OBJECT EVENT focus: vvvvv", Orca 48: "vvvvv START
# PRIORITY-3 OBJECT EVENT ..."); what it says meanwhile is its answer to it.
EVENT_START = "vvvvv "
# Where Orca's focus goes, as its debug file says: a cell, or something
# else. Orca 43 writes "Changing locusOfFocus from A to [table cell | Row 0,
# column 1: miss]", Orca 48 "Changing locus of focus from A to [table cell:
# 'Row 0, column 1: miss']".
FOCUS_CHANGE = re.compile(r"Changing locus ?of ?focus from .* to (?:\[table cell(?: \||:) '?Row (\d+), column (\d+)|\[)",
                          re.IGNORECASE)
# The lines in Orca's debug file that begin its word on an event, and those
# of them about a table cell gaining the focus (Orca 43: "OBJECT EVENT:
# object:state-changed:focused (1, 0, [table cell | Row 0, column 2: miss])",
# Orca 48 and 51: "EVENT MANAGER: object:state-changed:focused for [table
# cell: 'Row 0, column 2: miss'] ... (1, 0, ..."), or Orca asking to move its
# focus to one.
EVENT_LINE = re.compile(r" - OBJECT EVENT: | - EVENT MANAGER: object:| - FOCUS MANAGER: Request to set locus")
FOCUS_ON_CELL = [
    re.compile(r"OBJECT EVENT: object:state-changed:focused \(1, 0, \[table cell \| Row (\d+), column (\d+)"),
    re.compile(r"EVENT MANAGER: object:state-changed:focused for \[table cell: 'Row (\d+), column (\d+).*?\) \(1, 0, "),
    re.compile(r"Request to set locus of focus to \[table cell: 'Row (\d+), column (\d+)"),
]
# What Orca writes as it drops such an event because the player has moved
# on: a newer focus event waits (Orca 43), the cell had lost the focus as
# Orca took the event up (Orca 48, 51), or the player came back to the cell
# Orca's focus still was on, so that Orca sees no move and says nothing.
FOCUS_SKIPPED = re.compile("|".join([
    r"Skipping object event due to more recent event of the same type in a different object",
    r"Ignoring object:state-changed:focused due to multiple instances in short time",
    r"Setting locusOfFocus to existing locusOfFocus",
    r"Setting locus of focus to existing locus of focus",
]))
# Orca 48 and 51 drop an event queued before a newer one about the same
# object: "... obsoleted by ..." (48), "... obsoleted: a newer ..." (51).
OBSOLETED_FOCUS = re.compile(r"object:state-changed:focused for \[table cell: 'Row (\d+), column (\d+).*?\) \(1, 0, .* obsoleted(?: by|:) ")
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'\s*(\{.*\})?\s*$")
# A cell's name, from the start of its phrase, or after the state of the
# cell before ("not selected"), which Orca 48 puts at its front reading a
# whole row. With Qt 6.8 a shot's messages end the shot cell's name.
CELL = re.compile(r"(?:^|not selected )Row (\d+), column (\d+): (\w+)(?:\.|$)")
# The board as Tab reaches it: its name, the table and its description.
# Orca 43 speaks each as a phrase of its own, Orca 48 the table and the
# description as one; a message about the board may come before the
# description.
BOARD_DESCRIPTION = "Click a cell to shoot it"
BOARD = re.compile(r"Ocean board\.? table with %d rows %d columns\.? (.*)%s" % (SIZE, SIZE, BOARD_DESCRIPTION))
NEW_GAME = "New game."
# Where the mouse shoots, twice: off the sweep's first cells.
CLICKED = (5, 5)

# What a shot says after the cell, by the cell's new state.
MESSAGES = {"miss": ["Missed."], "hit": ["Hit!"]}
SHOT_MESSAGE = re.compile(r"Missed\.|Hit!|You've tried that\.|You sunk my boat!|Game over!")


def read_speech(path):
    """Every phrase Orca said: its time of day, the phrase, the number of the
    event Orca was working on as it said it, and the cell (column, row) that
    had Orca's focus then, or None."""
    said = []
    event = 0
    focus = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            if line.startswith(EVENT_START):
                event += 1
            moved = FOCUS_CHANGE.search(line)
            if moved:
                focus = (int(moved.group(2)), int(moved.group(1))) if moved.group(1) else None
            match = SPEECH.match(line)
            if match:
                said.append((match.group(1), match.group(2), event, focus))
    return said


def read_overtaken(path):
    """Each time Orca dropped a focus event of a table cell, as its debug
    file says, because the player had moved on before Orca got to it: the
    time of day and the cell (column, row)."""
    overtaken = []
    focus_on = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            obsoleted = OBSOLETED_FOCUS.search(line)
            if obsoleted:
                overtaken.append((line[:15], (int(obsoleted.group(2)), int(obsoleted.group(1)))))
            elif EVENT_LINE.search(line):
                focus_on = next(filter(None, (pattern.search(line) for pattern in FOCUS_ON_CELL)), None)
            elif focus_on and FOCUS_SKIPPED.search(line):
                overtaken.append((line[:15], (int(focus_on.group(2)), int(focus_on.group(1)))))
                focus_on = None
    return overtaken


class OrcaSpeech:
    """Orca's debug file, named by ORCA_SPEECH_FILE, as it grows."""

    def __init__(self):
        self.path = os.environ["ORCA_SPEECH_FILE"]
        self.read_up_to = 0

    def skip_to_end(self):
        self.read_up_to = os.path.getsize(self.path)

    def new_phrases(self):
        """The phrases Orca said since the last call, in whole lines."""
        with open(self.path, "rb") as log:
            log.seek(self.read_up_to)
            text = log.read()
        whole = text.rfind(b"\n") + 1
        self.read_up_to += whole
        lines = text[:whole].decode("utf-8", "replace").splitlines()
        return [match.group(2) for match in map(SPEECH.match, lines) if match]

    def wait(self, seconds, cell=None, text=None):
        """Waits the seconds; then, given a cell (column, row), until Orca
        spoke it, and given a text, until Orca said a phrase holding it; then
        until Orca's file stops growing: until Orca is done with what it was
        given, however busy the machine."""
        time.sleep(seconds)
        if cell is not None:
            self.wait_for(lambda said: cell_state([said], *cell)[0], "row %d, column %d" % (cell[1], cell[0]))
        if text is not None:
            self.wait_for(lambda said: text in said, "'%s'" % text)
        give_up = time.monotonic() + START_SECONDS
        size = os.path.getsize(self.path)
        while time.monotonic() < give_up:
            time.sleep(QUIET_SECONDS)
            size, grown = os.path.getsize(self.path), size
            if size == grown:
                return

    def wait_for(self, heard, what):
        give_up = time.monotonic() + CELL_SECONDS
        while not any(heard(said) for said in self.new_phrases()):
            if time.monotonic() > give_up:
                raise Failure("Orca did not speak %s within %d s" % (what, CELL_SECONDS))
            time.sleep(0.05)


def press(orca, key, actions, until_said=None, **expected):
    """Presses key, noting the time just before and what it should do; waits
    until Orca spoke the cell it leads to, or the text until_said."""
    orca.skip_to_end()
    actions.append(dict(expected, key=key, at=datetime.datetime.now().strftime("%H:%M:%S.%f")))
    subprocess.run(["xdotool", "key", key], check=True, timeout=START_SECONDS)
    orca.wait(KEY_SECONDS, expected.get("shot") or expected.get("first"), until_said)


class GameOnBus:
    """The game's board and status messages as the accessibility bus shows
    them: what the player would learn by ear, asked directly."""

    def __init__(self):
        import pyatspi
        self.pyatspi = pyatspi
        self.board = self.find(pyatspi.ROLE_TABLE, "Ocean board")
        self.messages = self.find(pyatspi.ROLE_TEXT, "Status messages")

    def find(self, role, name):
        for application in self.pyatspi.Registry.getDesktop(0):
            if application is not None:
                found = self.pyatspi.findDescendant(
                    application, lambda node: node.getRole() == role and node.name == name)
                if found:
                    return found
        raise Failure("no %s named '%s' on the accessibility bus" % (self.pyatspi.Role(role), name))

    def cell(self, cell):
        return self.board.queryTable().getAccessibleAt(cell[1], cell[0])

    def is_over_at(self, cell):
        """Whether the key that moved the focus to the cell ended the game:
        waits until the game has taken that key, then reads the newest
        message."""
        give_up = time.monotonic() + CELL_SECONDS
        while not self.cell(cell).getState().contains(self.pyatspi.STATE_FOCUSED):
            if time.monotonic() > give_up:
                raise Failure("the focus did not reach row %d, column %d within %d s"
                              % (cell[1], cell[0], CELL_SECONDS))
            time.sleep(0.01)
        return self.messages.queryText().getText(0, -1).startswith("Game over!")

    def point_at(self, cell):
        """Puts the pointer on the middle of a cell of the board."""
        x, y, width, height = self.cell(cell).queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2)],
                       check=True, timeout=START_SECONDS)


def click(orca, actions, **expected):
    """Clicks where the pointer is, noting the time just before and what it
    should do."""
    actions.append(dict(expected, key="click", at=datetime.datetime.now().strftime("%H:%M:%S.%f")))
    subprocess.run(["xdotool", "click", "1"], check=True, timeout=START_SECONDS)
    orca.wait(CLICK_SECONDS)


def sweep_keys():
    """The arrow keys of a sweep row by row from row 0, column 0, as a snake,
    with the cell each reaches. Right to column 1 and back first: column 0
    is shot, and column 1 a second time."""
    keys = [("Right", 1, 0), ("Left", 0, 0), ("Right", 1, 0)]
    column, row, step = 1, 0, 1
    while True:
        if 0 <= column + step < SIZE:
            column += step
            keys.append(("Right" if step > 0 else "Left", column, row))
        elif row + 1 < SIZE:
            row += 1
            step = -step
            keys.append(("Down", column, row))
        else:
            return keys


def sweep(orca, game, actions):
    """The sweep's keys on a fixed beat, each noted, whatever Orca is doing:
    a key that comes late is followed by the next one sooner. The player
    stops at the shot that ends the game, as one does who hears "Game
    over!"; then waits until Orca spoke that cell and went quiet."""
    orca.skip_to_end()
    beat = time.monotonic()
    for key, column, row in sweep_keys():
        time.sleep(max(0.0, beat - time.monotonic()))
        beat += SWEEP_SECONDS
        actions.append(dict(key=key, shot=[column, row], at=datetime.datetime.now().strftime("%H:%M:%S.%f")))
        subprocess.run(["xdotool", "key", key], check=True, timeout=START_SECONDS)
        if game.is_over_at((column, row)):
            break
    orca.wait(KEY_SECONDS, (column, row))


def play(program, actions_file, qt_version):
    """The player's side, on the private desktop: keys and clicks, each noted."""
    actions = []
    orca = OrcaSpeech()
    game = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid),
                                "--name", "^Skerrow$"],
                               capture_output=True, text=True, timeout=START_SECONDS).stdout.split()
        if len(found) != 1:
            print("FAILED: the game's window did not appear", flush=True)
            return 1
        # With no window manager, nobody else gives the window the keyboard;
        # Orca presents the window before the first key.
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True, timeout=START_SECONDS)
        time.sleep(8)
        press(orca, "Tab", actions, BOARD_DESCRIPTION, board=True)
        # One boat: on to Boats, type 1, Ctrl+N, and back to the board.
        for _ in range(4):
            press(orca, "Tab", actions)
        press(orca, "ctrl+a", actions)
        press(orca, "1", actions)
        press(orca, "ctrl+n", actions, NEW_GAME if announces(qt_version) else None, new_game="setting")
        for _ in range(3):
            press(orca, "shift+Tab", actions)
        press(orca, "shift+Tab", actions, BOARD_DESCRIPTION, board=True)
        press(orca, "Down", actions, first=[0, 0])
        game_on_bus = GameOnBus()
        sweep(orca, game_on_bus, actions)
        press(orca, "ctrl+n", actions, NEW_GAME, new_game="board")
        press(orca, "Right", actions, first=[0, 0])
        game_on_bus.point_at(CLICKED)
        click(orca, actions, clicked=list(CLICKED))
        click(orca, actions, clicked_again=list(CLICKED))
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        return 1
    finally:
        with open(actions_file, "w", encoding="utf-8") as out:
            json.dump(actions, out)
        stop(game)


def said_for(actions, speech):
    """Each action's phrases: those said from its time to the next action's
    that expects something; keys in between (the way to Boats and back) add
    theirs to the one before, so that a late phrase still counts there."""
    starts = [i for i, action in enumerate(actions) if set(action) - {"key", "at"}] + [len(actions)]
    heard = [[] for _ in actions]
    for start, end in zip(starts, starts[1:]):
        until = actions[end]["at"] if end < len(actions) else "99"
        heard[start] = [text for at, text, _, _ in speech if actions[start]["at"] <= at < until]
    return heard


def cell_state(said, column, row):
    """The state Orca gave the cell, and where among the phrases; (None, -1)."""
    for index, phrase in enumerate(said):
        match = CELL.search(phrase)
        if match and (int(match.group(2)), int(match.group(1))) == (column, row):
            return match.group(3), index
    return None, -1


def sweep_speech(actions, speech):
    """What Orca said from the sweep's first key to the action after it, in
    the order said: each phrase with the number of Orca's event and Orca's
    focus."""
    shots = [index for index, action in enumerate(actions) if "shot" in action]
    until = actions[shots[-1] + 1]["at"] if shots[-1] + 1 < len(actions) else "99"
    return [(text, event, focus, at) for at, text, event, focus in speech if actions[shots[0]]["at"] <= at < until]


def presentation_of(said, start, cell):
    """Where Orca presented the cell as it reached it: the first phrase from
    start naming it with Orca's focus on it; -1 for none. Reading a whole
    row, Orca names other cells too."""
    for index in range(start, len(said)):
        text, _, focus, _ = said[index]
        if focus == cell and cell_state([text], *cell)[0]:
            return index
    return -1


def told_after(said, index):
    """What Orca said after the phrase at index before it presented another
    cell: until its focus moved, or it named a cell for another event. The
    other cells of a row read out are left out, with what their phrases
    say."""
    _, event, focus, _ = said[index]
    told = []
    for text, other_event, other_focus, _ in said[index + 1:]:
        if other_focus != focus or (other_event != event and CELL.search(text)):
            break
        if not CELL.search(text):
            told.append(text)
    return told


def check_shots(actions, speech, overtaken):
    """The sweep's shots up to Game over!, in the order Orca said them: each
    shot's cell with its new state, then the shot's messages in order and no
    others, before Orca presents another cell. Orca may skip a cell the
    player left before Orca got to it (overtaken), and with it the shot's
    messages, but says them nowhere else. Each shot's messages, in order;
    None for a skipped one."""
    said = sweep_speech(actions, speech)
    sweep = [action for action in actions if "shot" in action]
    spoken = []
    shot = set()
    start = 0
    for action, following in zip(sweep, sweep[1:] + [None]):
        column, row = action["shot"]
        where = "%s to row %d, column %d" % (action["key"], row, column)
        index = presentation_of(said, start, (column, row))
        next_index = presentation_of(said, start, tuple(following["shot"])) if following else -1
        # Skipped: Orca dropped a focus of this cell after this key, and
        # before it presented the cell, if it did.
        presented_at = said[index][3] if index >= 0 and not 0 <= next_index < index else "99"
        skip = next((skip for skip in overtaken
                     if skip[1] == (column, row) and action["at"] <= skip[0] < presented_at), None)
        if skip:
            overtaken.remove(skip)
            shot.add((column, row))
            spoken.append(None)
            continue
        if index < 0:
            raise Failure("%s: Orca never presented the cell; from the shot before it said %s"
                          % (where, [text for text, _, _, _ in said[start:start + 12]]))
        state = cell_state([said[index][0]], column, row)[0]
        told = [CELL.split(said[index][0], 1)[-1]] + told_after(said, index)
        messages = SHOT_MESSAGE.findall(" ".join(told))
        if (column, row) in shot:
            expected = ["You've tried that."]
        elif state == "hit" and "You sunk my boat!" in messages:
            expected = ["You sunk my boat!", "Game over!"]
        else:
            expected = MESSAGES.get(state, ["a shot cell's state"])
        # Shot again before Orca got to it, the cell tells the later shot's
        # messages: Orca presents it once, for the later shot.
        again = next((later for later in sweep[len(spoken) + 1:] if later["shot"] == action["shot"]), None)
        if messages != expected and again and messages == ["You've tried that."] and said[index][3] > again["at"]:
            shot.add((column, row))
            spoken.append(None)
            continue
        if state not in ("hit", "miss") or messages != expected:
            raise Failure("%s: expected the cell's state, then %s, before the next cell; Orca said %s"
                          % (where, expected, [said[index][0]] + told[1:]))
        shot.add((column, row))
        spoken.append(expected)
        if "Game over!" in expected:
            print("ok: %d shots spoken, each with its state, then its messages before the next cell; "
                  "%d cells skipped by Orca as the player moved on"
                  % (len(spoken) - spoken.count(None), spoken.count(None)), flush=True)
            return spoken
        start = index + 1
    raise Failure("the sweep ended with no 'Game over!'")


def said_between(speech, since, until):
    return [text for at, text, _, _ in speech if since["at"] <= at < until["at"]]


def check_new_games(actions, speech, announced):
    """Each Ctrl+N is told as a new game before the first key on the new
    board: at once where Qt announces it, or the board has the focus; with
    the focus on a setting, Qt 6.4 has Orca 43 speak it as the board's
    description once Tab brings the focus back there."""
    for index, action in enumerate(actions):
        if "new_game" not in action:
            continue
        at_once = announced or action["new_game"] == "board"
        following = actions[index + 1:]
        until = following[0] if at_once else next(a for a in following if "first" in a)
        said = said_between(speech, action, until)
        check(NEW_GAME in " ".join(said), "Ctrl+N with the focus on the %s is told as '%s' %s (%s)"
              % (action["new_game"], NEW_GAME, "at once" if at_once else "by the board", said))


def check_clicks(actions, heard, announced):
    """Two clicks on one cell: the first is spoken as a shot; the second, on
    the cell just shot, leaves the focus where it is, and only Qt 6.8's
    announcement has Orca speak it. With Qt 6.4, Orca 43 speaks it only now
    and then, when its own handling of the click presents the cell under the
    pointer again: it is checked with Qt 6.8 alone."""
    for action, said in zip(actions, heard):
        if "clicked" in action:
            state, index = cell_state(said, *action["clicked"])
            told = " ".join([CELL.split(said[index], 1)[-1]] + said[index + 1:])
            check(state in MESSAGES and all(m in told for m in MESSAGES[state]),
                  "a click on a cell is spoken as its new state, then its message (%s)" % said)
        if "clicked_again" in action and announced:
            check("You've tried that." in said,
                  "a second click on the cell just shot is spoken as 'You've tried that.' (%s)" % said)


def check_game(actions, speech, overtaken, announced):
    heard = said_for(actions, speech)
    boards = [(action, said) for action, said in zip(actions, heard) if action.get("board")]
    for action, said in boards:
        check(BOARD.search(" ".join(said)),
              "Tab to the board announces it as a table, then its description (%s)" % said)
    check(NEW_GAME not in " ".join(heard[actions.index(boards[0][0])]),
          "the game at launch is not told as a new one")
    check_new_games(actions, speech, announced)
    firsts = [(action, said) for action, said in zip(actions, heard) if "first" in action]
    for action, said in firsts:
        state, _ = cell_state(said, *action["first"])
        check(state == "water" and not any(m in said for m in ("Missed.", "Hit!", "You've tried that.")),
              "the first key on a new game's board names row 0, column 0 as water, no shot (%s)" % said)
    check(len(firsts) == 2, "the first key after Tab and after Ctrl+N were both heard")

    spoken = check_shots(actions, speech, overtaken)
    check(spoken[2] in (["You've tried that."], None), "a repeated shot is spoken as 'You've tried that.'")
    hits = [messages for messages in spoken if messages and messages[0] in ("Hit!", "You sunk my boat!")]
    check(hits[:-1] == [["Hit!"]] * (len(hits) - 1) and hits[-1] == ["You sunk my boat!", "Game over!"],
          "hits are spoken as 'Hit!', the last as 'You sunk my boat!' then 'Game over!'")
    check_clicks(actions, heard, announced)


def announces(qt_version):
    """Whether the game sends its messages as announcements: from Qt 6.8 on,
    run here with Orca 48, which speaks them."""
    return tuple(int(part) for part in qt_version.split(".")[:2]) >= (6, 8)


def run(program, qt_version):
    """Plays on a private desktop with Orca, then reads what Orca said."""
    with tempfile.TemporaryDirectory() as folder:
        speech_file = os.path.join(folder, "orca.log")
        actions_file = os.path.join(folder, "actions.json")
        played = subprocess.run([PRIVATE_DESKTOP, "--orca", speech_file, "--",
                                 sys.executable, __file__, "--play", program, actions_file, qt_version],
                                env=dict(os.environ, ORCA_SPEECH_FILE=speech_file), timeout=PLAY_SECONDS)
        if played.returncode != 0:
            print("FAILED: the game was not played (%d)" % played.returncode, flush=True)
            return 1
        with open(actions_file, encoding="utf-8") as actions:
            played_actions = json.load(actions)
        speech = read_speech(speech_file)
        try:
            check_game(played_actions, speech, read_overtaken(speech_file), announces(qt_version))
            return 0
        except Failure as failure:
            print("FAILED:", failure, flush=True)
            print("The last keys:", played_actions[-4:], "\nWhat Orca said last:", speech[-12:], flush=True)
            return 1


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--play":
        # xdotool types into whatever display this is: never the user's own.
        if "PRIVATE_DESKTOP" not in os.environ:
            sys.exit("--play runs on a private desktop only")
        sys.exit(play(*sys.argv[2:]))
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[-1])
    sys.exit(run(sys.argv[1], sys.argv[2]))
