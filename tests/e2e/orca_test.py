#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keys with the screen reader Debian ships (Orca) listening, and checks
what Orca says after each kind of action. Run inside a D-Bus session:

    dbus-run-session -- orca_test.py PAKTA PAKTA_SOLVE [TRANSCRIPT]

The game deals from the clock, so the test reads each deal through AT-SPI, asks the solver
whether it can be cleared, and deals again until it can. Orca needs no speech server: its debug
log holds every utterance as "SPEECH OUTPUT: '...'". Skips when Orca cannot start.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test  # noqa: E402
from e2e_test import BOARD, HELP, Desktop, accessible_app, find_accessibles  # noqa: E402

PAKTA = None
SOLVER = None
TRANSCRIPT = None

# Orca's own launcher, less its refusal to run beside another user's Orca, with the debug log
# written line by line so that the test can read it as it grows.
ORCA = r'''
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
orca.getSettingsManager().activate(sys.argv[2], {})
sys.exit(orca.main())
'''

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{|$)", re.S)


class Orca:
    """A running Orca and what it has said."""

    def __init__(self, desktop):
        self.desktop = desktop
        # Its own folder: the transcript is written after the desktop is gone.
        self.logdir = tempfile.mkdtemp(prefix="pakta-orca-")
        self.log = os.path.join(self.logdir, "orca.log")
        prefs = os.path.join(desktop.runtime, "orca-prefs")
        os.mkdir(prefs)
        self.proc = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, self.log, prefs], env=desktop.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.mark = 0

    def said(self):
        """Everything said so far, one utterance an entry."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # An utterance may run over several lines (the help text); each entry starts a line.
        entries = re.split(r"\n(?=\d\d:\d\d:\d\d\.\d+ - )", text)
        return [m.group(1) for e in entries for m in [SPOKEN.search(e)] if m]

    def since_mark(self):
        return self.said()[self.mark:]

    def set_mark(self):
        self.mark = len(self.said())

    def wait_for(self, pattern, what, timeout=10.0):
        """Waits until Orca says something matching `pattern` after the mark; moves the mark past it."""
        rx = re.compile(pattern, re.S)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            heard = self.since_mark()
            for i, s in enumerate(heard):
                if rx.search(s):
                    self.mark += i + 1
                    return s
            time.sleep(0.1)
        raise AssertionError(f"Orca did not say {what} ({pattern!r}); it said {self.since_mark()!r}")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()

    def remove_log(self):
        shutil.rmtree(self.logdir, ignore_errors=True)


def column_and_row(n):
    """Where slot n stands: columns 0-4 of the grid and 5 for the side column, rows from the top."""
    if n >= 26:
        return 5, n - 25
    return (n - 1) % 5, (n - 1) // 5


class PlayedByEar(unittest.TestCase):
    def test_a_whole_game_by_keys_is_spoken_move_by_move(self):
        try:
            import orca  # noqa: F401
        except ImportError:
            self.skipTest("Orca is not installed (Debian package orca)")
        with Desktop(accessibility=True) as d:
            os.environ.update({k: d.env[k] for k in ("DISPLAY", "XDG_RUNTIME_DIR")})
            import pyatspi
            reader = Orca(d)
            self.addCleanup(reader.remove_log)
            self.addCleanup(reader.stop)
            try:
                d.wait(lambda: "Screen reader on." in reader.said(), "Orca to start", timeout=40)
            except AssertionError:
                self.skipTest("Orca did not start here")
            proc = subprocess.Popen([PAKTA], env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(lambda: proc.poll() is None and proc.kill())
            board = d.window(BOARD)
            d.xdo("windowactivate", "--sync", str(board))
            reader.wait_for(r"^Pakta Domino Solitaire frame", "the board window")
            if TRANSCRIPT:
                self.addCleanup(lambda: self.write_transcript(reader))

            find = find_accessibles
            root = d.wait(lambda: accessible_app(pyatspi, BOARD), "the game on the accessibility bus")
            slots = {int(s.name.split(":")[0].split()[1]): s
                     for s in find(root, lambda n: n.name.startswith("slot ") and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)}
            self.assertEqual(sorted(slots), list(range(1, 29)))

            def focused():
                return next((n for n, s in slots.items() if s.getState().contains(pyatspi.STATE_FOCUSED)), 0)

            def domino(n):
                return slots[n].name.split("domino ")[1]

            def pips(n):
                return sum(int(h) for h in domino(n).split("-"))

            def press_arrow(key):
                at = focused()
                d.keys(key)
                end = time.monotonic() + 1.0
                while time.monotonic() < end and focused() == at:
                    time.sleep(0.05)
                return focused()

            def walk_to(n):
                """Arrows the focus mark to slot n, learning where each arrow leads on this board."""
                moves = {}  # (slot, arrow) -> slot it leads to
                for _ in range(120):
                    at = focused()
                    if at == n:
                        return
                    # The shortest known way to n, else the nearest arrow not yet tried.
                    paths, frontier = {at: []}, [at]
                    while frontier:
                        nxt = []
                        for s in frontier:
                            for key in ("Left", "Right", "Up", "Down"):
                                to = moves.get((s, key))
                                if to is not None and to not in paths:
                                    paths[to] = paths[s] + [key]
                                    nxt.append(to)
                        frontier = nxt
                    if n in paths:
                        for key in paths[n]:
                            press_arrow(key)
                        continue
                    want = column_and_row(n)

                    def untried(s):
                        col, row = column_and_row(s)
                        order = (["Right" if want[0] > col else "Left"] if want[0] != col else []) + \
                                (["Down" if want[1] > row else "Up"] if want[1] != row else [])
                        order += [k for k in ("Left", "Right", "Up", "Down") if k not in order]
                        return [k for k in order if (s, k) not in moves]

                    start = min((s for s in paths if untried(s)), key=lambda s: len(paths[s]), default=None)
                    self.assertIsNotNone(start, f"slot {n} cannot be reached by arrows")
                    for key in paths[start]:
                        press_arrow(key)
                    key = untried(start)[0]
                    moves[(start, key)] = press_arrow(key)
                self.fail(f"the focus mark never reached slot {n}")

            # The first keys of the session: File > New Game by its access keys.
            reader.set_mark()
            d.keys("alt+f", "n")
            reader.wait_for(r"^notification New game dealt\. On slot 21: domino \d-\d", "the deal and the focus mark")
            self.assertEqual(focused(), 21)

            # Until a deal can be cleared, deal again (File > New Game).
            line = None
            for _ in range(40):
                d.wait(lambda: all("domino" in s.name for s in slots.values()), "every slot to name its domino")
                deal = [domino(n) for n in range(1, 29)]
                out = subprocess.run([SOLVER] + deal, check=True, stdout=subprocess.PIPE, text=True).stdout.split("\n")
                if out[0] == "winnable":
                    line = [l.split() for l in out[1:] if l]
                    break
                reader.set_mark()
                d.keys("alt+f", "n")
                reader.wait_for(r"^notification New game dealt\.", "the new deal")
            self.assertIsNotNone(line, "no winnable deal in 40")

            # A tile selected, and the selection dropped with Escape.
            first = int(line[0][1])
            walk_to(first)
            reader.set_mark()
            d.keys("space")
            reader.wait_for(rf"^notification Selected {domino(first)}\.?$", "the selected domino")
            self.assertTrue(slots[first].getState().contains(pyatspi.STATE_CHECKED))
            d.keys("Escape")
            reader.wait_for(rf"^notification Selection dropped: {domino(first)}\.?$", "the dropped selection")
            self.assertFalse(slots[first].getState().contains(pyatspi.STATE_CHECKED))

            # A refused pair: the box is read out as it opens, and the announcement was made by then.
            free = [n for n in (21, 22, 23, 24, 25, 26, 27, 28) if n != first]
            wrong = next(n for n in free if pips(n) + pips(first) != 12)
            reader.set_mark()
            d.keys("space")
            walk_to(wrong)
            d.keys("space")
            reader.wait_for(r"^Dominoes do not total 12", "the refusal box")
            d.keys("Return")
            d.wait(lambda: len(d.windows(BOARD)) == 1, "the refusal box to close")

            # The winning line, by keys alone.
            for step, (kind, a, b) in enumerate(line):
                a, b = int(a), int(b)
                names = (domino(a), domino(b) if kind == "pair" else None)
                walk_to(a)
                d.keys("space")
                walk_to(b)
                reader.set_mark()
                d.keys("space")
                if step == len(line) - 1:
                    reader.wait_for(r"You have solved the Dunvo Puzzle", "the win")
                elif kind == "pair":
                    reader.wait_for(rf"^notification Pair taken: {names[0]} and {names[1]}", f"the pair {names}")
                else:
                    reader.wait_for(rf"^notification Moved {names[0]} to the empty cell of column {b}", "the move")
                    self.assertEqual(slots[a].name, f"slot {a}: no tile", "a taken slot keeps no domino")
            d.keys("Return")
            d.gone("Dunvo Puzzle")

            # Menu entries pressed through AT-SPI return at once, and do nothing under a modal window.
            def entry(name):
                return d.wait(lambda: (find(root, lambda n: n.name == name and n.getRole() == pyatspi.ROLE_MENU_ITEM) or [None])[0],
                              f"the menu entry {name}")

            def press(node):
                started = time.monotonic()
                node.queryAction().doAction(0)
                self.assertLess(time.monotonic() - started, 5, "the press returned at once")

            new_game, rules = entry("New Game"), entry("Rules")
            press(rules)
            d.window(HELP)
            cleared = [s.name for s in slots.values()]
            press(new_game)
            press(rules)
            time.sleep(1.0)
            self.assertEqual(len(d.windows(HELP)), 1, "no second help window")
            self.assertEqual([s.name for s in slots.values()], cleared, "no deal under the help window")
            d.keys("Return")
            d.gone(HELP)
            press(new_game)
            d.wait(lambda: all("domino" in s.name for s in slots.values()), "a deal once the help window is closed")

            d.keys("alt+f", "x")
            self.assertEqual(proc.wait(timeout=10), 0)

    def write_transcript(self, reader):
        with open(TRANSCRIPT, "w", encoding="utf-8") as f:
            for s in reader.said():
                f.write(s.replace("\r", "") + "\n")


if __name__ == "__main__":
    PAKTA, SOLVER = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    TRANSCRIPT = sys.argv[3] if len(sys.argv) > 3 else None
    e2e_test.SHOTS = None
    unittest.main(argv=[sys.argv[0], "-v"])
