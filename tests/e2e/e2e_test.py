#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built game on a real X server (Xvfb with openbox) and plays it from outside,
with real X input through xdotool, checking what the screen shows.

Usage: e2e_test.py PATH_TO_PAKTA [SCREENSHOT_DIR]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PAKTA = None
SHOTS = None

BOARD = "Pakta Domino Solitaire"
HELP = "Pakta Domino Solitaire - Help"
EXAMPLE = "Example - Pakta Domino Solitaire"
BOARD_YELLOW = (255, 214, 99)
BOARD_FRAME = (29, 43, 48)

# Slot n's top-left corner in the board's client area, below the menu bar.
COLUMN_LEFTS = [4, 101, 198, 295, 392]
ROW_TOPS = [4, 61, 118, 175, 232]


def slot_corner(n):
    if n >= 26:
        return 497, [61, 118, 175][n - 26]
    return COLUMN_LEFTS[(n - 1) % 5], ROW_TOPS[(n - 1) // 5]


# Pip grid of a face: three columns a half, three rows.
PIP_COLUMNS = [13, 24, 35.5, 55, 66, 77]
PIP_ROWS = [11, 23.5, 36]


def pips(shot, menu, n):
    """The pips on slot n of a screenshot of the board's client area, menu bar `menu` high."""
    left, top = slot_corner(n)
    count = 0
    for cx in PIP_COLUMNS:
        for cy in PIP_ROWS:
            spots = {(int(cx), int(cy)), (int(cx + 0.5), int(cy + 0.5))}
            if any(min(shot.at(left + x, menu + top + y)) > 200 for x, y in spots):
                count += 1
    return count


def pair_not_making_12(shot, menu):
    """Two free slots of a fresh deal whose tiles do not total 12."""
    free = list(range(21, 29))
    totals = {n: pips(shot, menu, n) for n in free}
    return next((a, b) for a in free for b in free if a < b and totals[a] + totals[b] != 12)


def near(colour, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


class Image:
    """A screenshot as read from a binary PPM."""

    def __init__(self, data):
        parts = []
        pos = 0
        while len(parts) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            parts.append(data[pos:end])
            pos = end
        assert parts[0] == b"P6", parts[0]
        self.width, self.height = int(parts[1]), int(parts[2])
        self.wide = int(parts[3]) > 255  # two bytes a sample, most significant first
        self.pixels = data[pos + 1:]

    def at(self, x, y):
        if self.wide:
            i = 6 * (int(y) * self.width + int(x))
            return tuple(self.pixels[i + k] for k in (0, 2, 4))
        i = 3 * (int(y) * self.width + int(x))
        return tuple(self.pixels[i:i + 3])


class Desktop:
    """An Xvfb display with a window manager, torn down on exit."""

    def __init__(self, dpi=None, accessibility=False, wm=("openbox", "--sm-disable")):
        self.dpi = dpi
        self.accessibility = accessibility
        self.wm = list(wm)
        self.procs = []

    def __enter__(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.procs.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.runtime = tempfile.mkdtemp(prefix="pakta-e2e-")
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=self.runtime)
        for var in ("QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "WAYLAND_DISPLAY"):
            self.env.pop(var, None)
        if self.accessibility:
            # Qt talks to the accessibility bus when it is there, even with no screen reader running.
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            self.procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                               env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        if self.dpi:
            subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {self.dpi}\n".encode(),
                           env=self.env, check=True)
        self.procs.append(subprocess.Popen(self.wm, env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        try:
            self.wait(lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root"), "window manager")
        except AssertionError:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=30).stdout

    def xdo(self, *args):
        return self.run("xdotool", *args).decode()

    def wait(self, condition, what, timeout=20.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what}")

    def windows(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False).decode()
        return [int(w) for w in out.split()]

    def window(self, title, timeout=20.0):
        return self.wait(lambda: (self.windows(title) or [None])[0], f"window '{title}'", timeout)

    def gone(self, title, timeout=20.0):
        self.wait(lambda: not self.windows(title), f"window '{title}' to close", timeout)

    def active_window(self):
        """The window that has the keyboard focus, 0 for none."""
        return int(self.xdo("getactivewindow").strip() or 0)

    def geometry(self, window):
        info = {}
        for line in self.run("xwininfo", "-id", str(window)).decode().splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def capture(self, window, name=None):
        if name and SHOTS:
            self.run("import", "-window", str(window), os.path.join(SHOTS, name + ".png"))
        return Image(self.run("import", "-window", str(window), "-depth", "8", "ppm:-"))

    def keys(self, *keys):
        for key in keys:
            self.xdo("key", "--clearmodifiers", key)
            time.sleep(0.15)

    def click(self, x, y):
        self.xdo("mousemove", "--sync", str(x), str(y))
        self.xdo("click", "1")
        time.sleep(0.2)


def accessible_app(pyatspi, name):
    """The running program called `name` on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def find_accessibles(node, keep, found=None, depth=0):
    """Every object under `node` (itself included) that `keep` accepts, depth first."""
    found = [] if found is None else found
    if node is None or depth > 8:
        return found
    if keep(node):
        found.append(node)
    for i in range(node.childCount):
        find_accessibles(node.getChildAtIndex(i), keep, found, depth + 1)
    return found


class EndToEnd(unittest.TestCase):
    def start(self, desktop):
        self.proc = subprocess.Popen([PAKTA], env=desktop.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: self.proc.poll() is None and self.proc.kill())

    def test_a_game_as_a_player_meets_it(self):
        with Desktop() as d:
            self.start(d)
            board = d.window(BOARD)
            d.xdo("windowactivate", "--sync", str(board))
            x0, y0, width, height = d.geometry(board)
            self.assertEqual((width, height), (605, 463), "client area, menu bar included")

            # The board picture starts right under the menu bar with its blue-grey frame.
            shot = d.capture(board, "board-loaded")
            menu = next(y for y in range(height) if near(shot.at(300, y), BOARD_FRAME, 20))
            self.assertTrue(15 <= menu <= 30, menu)
            self.assertTrue(near(shot.at(300, menu + 10), BOARD_YELLOW))

            d.keys("alt+f", "n")  # File > New Game through the access keys
            shot = d.wait(lambda: (lambda s: s if not near(s.at(30, menu + 240), BOARD_YELLOW) else None)(
                d.capture(board)), "the deal")
            d.capture(board, "board-dealt")
            for n in range(1, 29):
                left, top = slot_corner(n)
                inside = shot.at(left + 2, menu + top + 2)
                self.assertFalse(near(inside, BOARD_YELLOW), f"slot {n} starts at its corner")
                self.assertTrue(near(shot.at(left - 1, menu + top + 20), BOARD_YELLOW), f"slot {n} left edge")
                self.assertTrue(near(shot.at(left + 30, menu + top - 1), BOARD_YELLOW), f"slot {n} top edge")

            first, second = pair_not_making_12(shot, menu)

            def client_click(n):
                left, top = slot_corner(n)
                d.click(x0 + left + 40, y0 + menu + top + 25)

            def framed(n):
                left, top = slot_corner(n)
                return max(d.capture(board).at(left, menu + top + 25)) < 60

            client_click(first)
            d.wait(lambda: framed(first), "the selection frame")
            d.capture(board, "board-selected")

            client_click(second)  # a pair that does not make 12
            d.wait(lambda: len(d.windows(BOARD)) == 2, "the refusal message box")
            d.keys("Return")
            d.wait(lambda: len(d.windows(BOARD)) == 1, "the message box to close")
            self.assertFalse(framed(first), "the selection is dropped")

            d.keys("alt+h", "r")  # Help > Rules
            d.window(HELP)
            d.keys("Return")  # focus is on OK
            d.gone(HELP)

            d.keys("alt+h", "e")  # Help > Example
            viewer = d.window(EXAMPLE)
            vx, vy, vw, vh = d.geometry(viewer)
            extents = d.run("xprop", "-id", str(viewer), "_NET_FRAME_EXTENTS").decode()
            left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
            d.click(vx + vw + right - 8, vy - top // 2)  # the close box at the title bar's right end
            d.gone(EXAMPLE)

            d.keys("alt+f", "x")  # File > Exit
            self.assertEqual(self.proc.wait(timeout=10), 0)

    def test_a_large_fonts_desktop_is_refused_before_the_board_shows(self):
        with Desktop(dpi=120) as d:
            self.start(d)
            notice = d.wait(lambda: (d.windows("Pakta") or [None])[0], "the large-fonts notice")
            self.assertEqual(d.windows(BOARD), [], "the board is never mapped")
            d.xdo("windowactivate", "--sync", str(notice))
            d.keys("Return")
            self.assertEqual(self.proc.wait(timeout=10), 0)
            self.assertEqual(d.windows(BOARD), [])


def parse_arguments():
    """Takes the program and the screenshot folder from the command line."""
    global PAKTA, SHOTS
    PAKTA = os.path.abspath(sys.argv[1])
    if len(sys.argv) > 2:
        SHOTS = sys.argv[2]
        os.makedirs(SHOTS, exist_ok=True)


if __name__ == "__main__":
    parse_arguments()
    unittest.main(argv=[sys.argv[0], "-v"])
