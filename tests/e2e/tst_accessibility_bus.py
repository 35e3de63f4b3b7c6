#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built game as a screen reader finds it on the accessibility bus.

Launches the game on a private X server, session bus and accessibility bus
and checks through AT-SPI: the board is a table of named cells, no cell is
selected before the first shot, Tab walks the window's order, a shot by
keyboard moves the focus to the shot cell, whose name tells the result, and
a client that keeps the names it read, as a screen reader does, reads them
current after a shot, New Game, Cheats and a change of Columns.
Every wait is bounded; only the processes started here are stopped.

Usage: tests/support/private-desktop --x --a11y -- tst_accessibility_bus.py PROGRAM
"""

import os
import subprocess
import sys
import time

from checking import Failure, check
from children import stop

START_SECONDS = 60
CHANGE_SECONDS = 15

TAB_ORDER = ["Ocean", "Ocean board", "Status messages", "Rows", "Columns", "Boats",
             "Cheats", "Sound", "Alternate sound"]


class Processes:
    """Starts children and stops each of them, by its own handle, at the end."""

    def __init__(self):
        self.children = []

    def start(self, arguments, **options):
        child = subprocess.Popen(arguments, **options)
        self.children.append(child)
        return child

    def stop_all(self):
        for child in reversed(self.children):
            stop(child)


def wait_for(predicate, seconds=CHANGE_SECONDS):
    """Lets the bus's events in until predicate() gives something true."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        result = predicate()
        if result or time.monotonic() > end:
            return result
        time.sleep(0.02)


def press(key):
    subprocess.run(["xdotool", "key", key], check=True, timeout=CHANGE_SECONDS)


class Game:
    """The running game's accessible tree, with the focus events it sends."""

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.focused = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        self.application = wait_for(lambda: self._application(pid), START_SECONDS)
        if not self.application:
            raise Failure("the game did not appear on the accessibility bus")
        self.board = wait_for(lambda: self.find(self.pyatspi.ROLE_TABLE, "Ocean board"))
        if not self.board:
            raise Failure("no table named 'Ocean board'")
        self.table = self.board.queryTable()

    def _application(self, pid):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    def _on_focus(self, event):
        if event.detail1 == 1:
            self.focused.append(event.source)

    def find_control(self, matches):
        """The first control that matches, not looking into the board's cells."""
        def search(node):
            if matches(node):
                return node
            if node.getRole() == self.pyatspi.ROLE_TABLE:
                return None
            for child in node:
                found = search(child) if child is not None else None
                if found:
                    return found
            return None
        return search(self.application)

    def find(self, role, name):
        return self.find_control(lambda node: node.getRole() == role and node.name == name)

    def focused_control(self):
        return self.find_control(lambda node: node.getState().contains(self.pyatspi.STATE_FOCUSED))

    def cell(self, row, column):
        return self.table.getAccessibleAt(row, column)

    def cells(self):
        return [self.cell(row, column)
                for row in range(self.table.nRows) for column in range(self.table.nColumns)]

    def selected_cells(self):
        return [cell for cell in self.cells()
                if cell.getState().contains(self.pyatspi.STATE_SELECTED)]

    def next_focus(self, key):
        """Presses key and gives what gained the focus."""
        seen = len(self.focused)
        press(key)
        if not wait_for(lambda: len(self.focused) > seen):
            raise Failure("no focus event after " + key)
        return self.focused[-1]


def name_of_focus(source, pyatspi):
    # The page control's tab bar stands for its one tab, "Ocean".
    if source.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and source.childCount == 1:
        return source[0].name
    return source.name


def check_board(game, pyatspi):
    check(game.table.nRows == 10 and game.table.nColumns == 10, "the board is a table of 10 x 10")
    check(game.board.childCount == 100, "the board has 100 cells")
    names_ok = all(game.cell(r, c).getRole() == pyatspi.ROLE_TABLE_CELL
                   and game.cell(r, c).name == "Row %d, column %d: water" % (r, c)
                   for r in range(10) for c in range(10))
    check(names_ok, "every cell is named by its row and column and shows water")
    check(game.selected_cells() == [], "no cell is selected before the first shot")


def check_start_focus(game, pyatspi):
    focused = wait_for(game.focused_control)
    check(focused is not None and name_of_focus(focused, pyatspi) == TAB_ORDER[0],
          "the focus starts on the Ocean tab (%s)" % (focused.name if focused else None))


def check_tab_order(game, pyatspi, key, order):
    walked = [name_of_focus(game.next_focus(key), pyatspi) for _ in order]
    check(walked == order, "%s walks %s (walked %s)" % (key, order, walked))


def check_keyboard_shot(game, pyatspi):
    check(name_of_focus(game.next_focus("Tab"), pyatspi) == "Ocean board",
          "one Tab from the Ocean tab reaches the board")
    aimed = game.next_focus("Down")
    check(aimed.name == "Row 0, column 0: water",
          "the first key puts the focus on the first cell without a shot (%s)" % aimed.name)
    shot = game.next_focus("Right")
    # From Qt 6.8 on the shot's message ends the name.
    check(shot.name in ("Row 0, column 1: hit", "Row 0, column 1: miss",
                        "Row 0, column 1: hit. Hit!", "Row 0, column 1: miss. Missed."),
          "a shot by key moves the focus to the shot cell, named by its result (%s)" % shot.name)
    check(shot.getState().contains(pyatspi.STATE_FOCUSED), "the shot cell has the focus")
    selected = game.selected_cells()
    check([cell.name for cell in selected] == [shot.name], "the shot cell is the one selected cell")


def run_keeping_names(pyatspi, steps):
    """Runs steps, a generator, in the AT-SPI library's own main loop: only
    there does it keep the names it read, and it lets go of one only on a
    name change event. Each step yields the seconds to let events in."""
    from gi.repository import GLib
    failures = []

    def advance():
        try:
            GLib.timeout_add(int(next(steps) * 1000), advance)
        except StopIteration:
            pyatspi.Registry.stop()
        except Exception as failure:
            failures.append(failure)
            pyatspi.Registry.stop()
        return False

    def give_up():
        failures.append(Failure("the checks of kept names did not end"))
        pyatspi.Registry.stop()
        return False

    GLib.idle_add(advance)
    guard = GLib.timeout_add_seconds(START_SECONDS, give_up)
    pyatspi.Registry.start()
    if failures:
        raise failures[0]
    GLib.source_remove(guard)


def kept_names_steps(game):
    """Each change leaves the kept names as the game now names its cells."""
    def read_names(fresh=False):
        cells = game.cells()
        if fresh:
            for cell in cells:
                cell.clearCache()
        return [cell.name for cell in cells]

    read_names()
    # The focus is on row 0, column 1: Right shoots the cell beside it.
    for what, key in [("a shot", "Right"), ("New Game", "ctrl+n"),
                      ("Cheats on", "ctrl+shift+0"), ("Cheats off", "ctrl+shift+0")]:
        before = read_names()
        press(key)
        yield 1.0
        kept = read_names()
        current = read_names(fresh=True)
        changed = [i for i, name in enumerate(current) if name != before[i]]
        check(changed, "%s changes what some cells are named" % what)
        stale = ["%s kept as %s" % (current[i], kept[i]) for i in changed if kept[i] != current[i]]
        check(not stale, "after %s a client that keeps names reads them current (%s)" % (what, stale[:3]))

    # One more column, from the board by way of the memo and Rows: every
    # cell, kept or new, is found at its own row and column.
    for key in ["Tab", "Tab", "Tab", "Up"]:
        press(key)
    yield 1.0
    columns = game.table.nColumns
    check(columns == 11, "Up on Columns makes the board 11 columns wide (%d)" % columns)
    names = [cell.name if cell is not None else None for cell in game.board]
    misplaced = [(index, name) for index, name in enumerate(names)
                 if not (name or "").startswith("Row %d, column %d: " % divmod(index, columns))]
    check(not misplaced, "each cell is found at its own row and column (%s)" % misplaced[:3])


def check_kept_names(game, pyatspi):
    # A client hears of name changes only if it listens for them.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
    run_keeping_names(pyatspi, kept_names_steps(game))


def check_right_to_left(game, pyatspi):
    def left_edge(role, name):
        control = game.find(role, name)
        return control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    check(left_edge(pyatspi.ROLE_SPIN_BUTTON, "Rows") > left_edge(pyatspi.ROLE_CHECK_BOX, "Alternate sound"),
          "with -reverse the settings run from right to left")


def launch(processes, program, arguments, environment):
    """Starts the game and gives its process and its top-level window's id."""
    game = processes.start([program] + arguments, env=environment)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid),
                            "--name", "^Skerrow$"],
                           capture_output=True, text=True, timeout=START_SECONDS).stdout.split()
    check(len(found) == 1, "the game's window appeared" + (" with " + " ".join(arguments) if arguments else ""))
    return game, found[0]


def run(program):
    processes = Processes()
    try:
        # With no screen reader running, Qt shows the window on the
        # accessibility bus only when asked to.
        game_environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game_process, window = launch(processes, program, [], game_environment)
        # With no window manager, nobody else gives the window the keyboard.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=CHANGE_SECONDS)

        import pyatspi
        game = Game(pyatspi, game_process.pid)
        check_board(game, pyatspi)
        check_start_focus(game, pyatspi)
        check_tab_order(game, pyatspi, "Tab", TAB_ORDER[1:] + TAB_ORDER[:1])
        check_tab_order(game, pyatspi, "shift+Tab", list(reversed(TAB_ORDER[1:])) + TAB_ORDER[:1])
        check_keyboard_shot(game, pyatspi)
        check_kept_names(game, pyatspi)

        # Qt's own command-line options still reach the toolkit.
        reversed_process, _ = launch(processes, program, ["-reverse"], game_environment)
        check_right_to_left(Game(pyatspi, reversed_process.pid), pyatspi)
        return 0
    except (Failure, subprocess.SubprocessError) as failure:
        print("FAILED:", failure, flush=True)
        return 1
    finally:
        processes.stop_all()


if __name__ == "__main__":
    # xdotool types into whatever display this is: never the user's own.
    if "PRIVATE_DESKTOP" not in os.environ or len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[-1])
    sys.exit(run(sys.argv[1]))
