#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game under each window manager a Debian desktop may run: the built program on Xvfb,
read from outside through window properties and screenshots.

Usage: window_managers_test.py PATH_TO_PAKTA [SCREENSHOT_DIR]
"""
import collections
import os
import shutil
import subprocess
import sys
import time
import unittest

import e2e_test
from e2e_test import BOARD, EXAMPLE, HELP, Desktop, Image

# How each window manager is started for a private display.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "metacity": ["metacity", "--sm-disable", "--no-composite"],
    "icewm": ["icewm"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "fluxbox": ["fluxbox"],
}
SCREEN = (1280, 1024)


def frame_extents(d, window):
    out = d.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", check=False).decode()
    if "=" not in out:
        return None
    left, right, top, bottom = (int(v) for v in out.split("=")[1].split(","))
    return left, right, top, bottom


def framed_rect(d, window):
    """The whole window as the player sees it: client area and the window manager's frame."""
    x, y, w, h = d.geometry(window)
    left, right, top, bottom = frame_extents(d, window) or (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom


def off_centre(rect):
    x, y, w, h = rect
    return abs(2 * x + w - SCREEN[0]) / 2, abs(2 * y + h - SCREEN[1]) / 2


def title_strip(d, window):
    """The title bar of a framed window, cut from a screenshot of the whole screen, with each
    row's background colour."""
    x, y, w, _ = d.geometry(window)
    left, right, top, _ = frame_extents(d, window)
    shot = Image(d.run("import", "-window", "root", "-depth", "8", "ppm:-"))
    rows = []
    for row in range(y - top, y):
        pixels = [shot.at(col, row) for col in range(x - left, x + w + right)]
        rows.append((pixels, collections.Counter(pixels).most_common(1)[0][0]))
    return rows


def ink_runs(strip, gap=6):
    """Runs of columns that hold anything but the title bar's background (text, icon, buttons),
    letters of one word or words of one title joined across gaps up to `gap` columns."""
    width = len(strip[0][0])
    ink = [any(max(abs(a - b) for a, b in zip(pixels[x], background)) > 60 for pixels, background in strip)
           for x in range(width)]
    runs = []
    for x, on in enumerate(ink):
        if not on:
            continue
        if runs and x - runs[-1][1] <= gap:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return runs


def find_block(strip, block_strip, start, end):
    """Whether columns start..end of block_strip appear, pixel for pixel within a little
    tolerance, somewhere in strip."""
    width = end - start + 1
    rows = min(len(strip), len(block_strip))
    for offset in range(0, len(strip[0][0]) - width + 1):
        bad = 0
        for r in range(rows):
            mine, theirs = strip[r][0], block_strip[r][0]
            for k in range(width):
                if max(abs(a - b) for a, b in zip(mine[offset + k], theirs[start + k])) > 40:
                    bad += 1
            if bad > width * rows // 50:
                break
        if bad <= width * rows // 50:
            return True
    return False


class UnderWindowManager(unittest.TestCase):
    def desktop(self, wm):
        if not shutil.which(WINDOW_MANAGERS[wm][0]):
            self.skipTest(f"{wm} is not installed")
        desktop = Desktop(wm=WINDOW_MANAGERS[wm])
        try:
            desktop.__enter__()
        except AssertionError:
            self.skipTest(f"{wm} did not start on the private display")
        self.addCleanup(desktop.__exit__, None, None, None)
        # GNOME's window managers read their settings from D-Bus when there is one: none here.
        desktop.env["GSETTINGS_BACKEND"] = "memory"
        return desktop

    def start(self, d):
        proc = subprocess.Popen([e2e_test.PAKTA], env=d.env, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: proc.poll() is None and proc.kill())
        # Generous: a sanitized build on a loaded machine takes its time to start.
        board = d.window(BOARD, timeout=90)
        d.xdo("windowactivate", "--sync", str(board))
        return proc, board

    def wait_centred(self, d, window, what):
        """Waits for the framed window to settle in the middle of the screen, within 2 pixels."""
        end = time.monotonic() + 5
        while True:
            rect = framed_rect(d, window)
            dx, dy = off_centre(rect)
            if (dx <= 2 and dy <= 2) or time.monotonic() > end:
                break
            time.sleep(0.1)
        self.assertIsNotNone(frame_extents(d, window), f"{what} has a frame")
        self.assertLessEqual(dx, 2, f"{what} framed at {rect}: off centre across by {dx}")
        self.assertLessEqual(dy, 2, f"{what} framed at {rect}: off centre down by {dy}")

    def check_windows_centred_with_their_frames(self, wm, dialogs=True):
        d = self.desktop(wm)
        proc, board = self.start(d)
        self.wait_centred(d, board, "the board")
        if not dialogs:
            return
        for keys, title, close in ((("alt+h", "r"), HELP, "Return"), (("alt+h", "e"), EXAMPLE, "Escape")):
            d.keys(*keys)
            window = d.window(title)
            self.wait_centred(d, window, title)
            d.keys(close)
            d.gone(title)
        d.keys("alt+f", "x")
        self.assertEqual(proc.wait(timeout=10), 0)

    def test_windows_centred_with_their_frames_under_openbox(self):
        self.check_windows_centred_with_their_frames("openbox")

    def test_windows_centred_with_their_frames_under_metacity(self):
        self.check_windows_centred_with_their_frames("metacity")

    def test_windows_centred_with_their_frames_under_fluxbox(self):
        # fluxbox states its frame only after the window's first paint. Its keyboard focus is
        # not to be relied on for opening the dialogs: the board shows the late frame as well.
        self.check_windows_centred_with_their_frames("fluxbox", dialogs=False)

    def check_refusal_caption_whole(self, wm):
        d = self.desktop(wm)
        proc, board = self.start(d)
        d.keys("alt+f", "n")
        x0, y0, _, height = d.geometry(board)
        menu = 19
        shot = d.wait(lambda: (lambda s: s if not e2e_test.near(s.at(30, menu + 240), e2e_test.BOARD_YELLOW)
                               else None)(d.capture(board)), "the deal")
        first, second = e2e_test.pair_not_making_12(shot, menu)
        for n in (first, second):
            left, top = e2e_test.slot_corner(n)
            d.click(x0 + left + 40, y0 + menu + top + 25)
        d.wait(lambda: len(d.windows(BOARD)) == 2, "the refusal message box")
        box = next(w for w in d.windows(BOARD) if w != board)
        d.wait(lambda: d.active_window() == box, "the box to take the focus")
        time.sleep(0.3)  # the frame drawn as active
        box_title = title_strip(d, box)
        if e2e_test.SHOTS:
            d.run("import", "-window", "root", os.path.join(e2e_test.SHOTS, f"refusal-{wm}.png"))
        d.keys("Return")
        d.wait(lambda: len(d.windows(BOARD)) == 1, "the message box to close")
        d.wait(lambda: d.active_window() == board, "the board to take the focus")
        time.sleep(0.3)
        board_title = title_strip(d, board)

        # On the wide board the whole caption is drawn: its widest run of ink. The box's title
        # bar must show those very pixels, not a shortened caption.
        start, end = max(ink_runs(board_title), key=lambda r: r[1] - r[0])
        self.assertGreater(end - start, 60, "the board's caption found in its title bar")
        self.assertTrue(find_block(box_title, board_title, start, end),
                        f"the box's caption under {wm} is drawn as on the wide board")
        d.keys("alt+f", "x")
        self.assertEqual(proc.wait(timeout=10), 0)

    def test_refusal_caption_whole_under_openbox(self):
        self.check_refusal_caption_whole("openbox")

    def test_refusal_caption_whole_under_icewm(self):
        self.check_refusal_caption_whole("icewm")

    def check_minimised_modal_window_comes_back(self, wm):
        d = self.desktop(wm)
        proc, board = self.start(d)
        d.keys("alt+h", "r")  # Help > Rules: modal over the board
        help_window = d.window(HELP)
        d.xdo("windowminimize", str(help_window))
        # Back by itself, without the board being activated: some window managers never do.
        time.sleep(0.5)
        d.window(HELP)
        d.wait(lambda: d.active_window() in d.windows(HELP), "the help window to take the focus")
        d.keys("Return")  # its OK button
        d.gone(HELP)
        d.keys("alt+f", "x")
        self.assertEqual(proc.wait(timeout=10), 0)

    def test_minimised_modal_window_comes_back_under_openbox(self):
        self.check_minimised_modal_window_comes_back("openbox")

    def test_minimised_modal_window_comes_back_under_metacity(self):
        self.check_minimised_modal_window_comes_back("metacity")


if __name__ == "__main__":
    e2e_test.parse_arguments()
    unittest.main(argv=[sys.argv[0], "-v"])
