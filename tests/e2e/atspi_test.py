#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game's board from outside through AT-SPI, as a screen reader does, while
a player uses the keyboard. Run inside a D-Bus session: dbus-run-session -- atspi_test.py PAKTA
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test  # noqa: E402
from e2e_test import BOARD, Desktop, accessible_app, find_accessibles  # noqa: E402

PAKTA = None


def atspi(env):
    # pyatspi reads the bus address from the X display of the session.
    os.environ.update({k: env[k] for k in ("DISPLAY", "XDG_RUNTIME_DIR")})
    import pyatspi
    return pyatspi


class ScreenReaderView(unittest.TestCase):
    def test_the_board_tells_its_dominoes_focus_and_selection(self):
        with Desktop(accessibility=True) as d:
            proc = subprocess.Popen([PAKTA], env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(lambda: proc.poll() is None and proc.kill())
            board = d.window(BOARD)
            d.xdo("windowactivate", "--sync", str(board))
            pyatspi = atspi(d.env)

            find = find_accessibles
            root = d.wait(lambda: accessible_app(pyatspi, BOARD), "the game on the accessibility bus")

            def slots():
                found = find(root, lambda n: n.name.startswith("slot "))
                return sorted(found, key=lambda n: int(n.name.split(":")[0].split()[1]))

            self.assertEqual(len(slots()), 28)
            # Nothing dealt yet: no slot passes for a free tile.
            for s in slots():
                self.assertEqual(s.description, "no game dealt", s.name)
            status = find(root, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION)[0]
            self.assertTrue(status.name.startswith("No game dealt yet"), status.name)
            d.keys("alt+f", "n")
            d.wait(lambda: all("domino" in s.name for s in slots()), "dominoes named after the deal")
            for s in slots():
                n = int(s.name.split(":")[0].split()[1])
                self.assertEqual(s.description, "covered" if n <= 20 else "free", s.name)
                self.assertEqual(s.getState().contains(pyatspi.STATE_SENSITIVE), n > 20, s.name)

            focused = d.wait(lambda: next((s for s in slots() if s.getState().contains(pyatspi.STATE_FOCUSED)), None),
                             "the focus mark on a free tile after the deal")
            d.keys("space")
            d.wait(lambda: focused.getState().contains(pyatspi.STATE_CHECKED), "the slot to be selected")
            self.assertEqual(focused.description, "selected")
            domino = focused.name.split("domino ")[1]
            self.assertEqual(status.name, "Selected " + domino)

            # A screen reader's "Press" does what a click does: it returns at once even when the
            # click brings up the refusal box, and under that box presses do nothing.
            def pips(s):
                low, high = s.name.split("domino ")[1].split("-")
                return int(low) + int(high)

            def press(s):
                started = time.monotonic()
                s.queryAction().doAction(0)
                self.assertLess(time.monotonic() - started, 5, "the press returned at once: " + s.name)

            free = [s for s in slots() if s.description == "free" and s.name != focused.name]
            partner = next(s for s in free if pips(s) + pips(focused) != 12)
            press(partner)
            d.wait(lambda: len(d.windows(BOARD)) == 2, "the refusal message box")
            others = [s for s in free if s.name != partner.name]
            for s in others[:2]:
                press(s)
            time.sleep(1.0)
            self.assertEqual(len(d.windows(BOARD)), 2, "no second refusal box")
            self.assertFalse(any(s.getState().contains(pyatspi.STATE_SELECTED) for s in others),
                             "no slot selected behind the box")
            d.keys("Return")
            d.wait(lambda: len(d.windows(BOARD)) == 1, "the message box to close")

            d.keys("alt+f", "x")
            self.assertEqual(proc.wait(timeout=10), 0)


if __name__ == "__main__":
    PAKTA = os.path.abspath(sys.argv[1])
    e2e_test.SHOTS = None
    unittest.main(argv=[sys.argv[0], "-v"])
