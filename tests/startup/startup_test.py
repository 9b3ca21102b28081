#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built program where it cannot run and checks that it says why, in one line on
standard error, and ends with status 1: no display, and device pixel ratios it cannot draw at.
Every run is under a memory limit and a generous hang timeout.

usage: startup_test.py PROGRAM [--sanitized]
"""
import os
import re
import shutil
import subprocess
import sys

MEMORY_LIMIT_MB = 2048
HANG_SECONDS = 60


def free_display_number():
    for number in range(4000 + os.getpid() % 1000, 6000):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    raise RuntimeError("no free X display number")


def run(program, sanitized, environment):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    env.update(environment)
    command = [program]
    if sanitized:
        # The sanitizer reserves terabytes of address space: it keeps the limit itself.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + f":hard_rss_limit_mb={MEMORY_LIMIT_MB}"
    else:
        command = ["prlimit", f"--as={MEMORY_LIMIT_MB * 1024 * 1024}", "--"] + command
    try:
        done = subprocess.run(command, env=env, capture_output=True, timeout=HANG_SECONDS)
    except subprocess.TimeoutExpired:
        return None, "(still running after %d s)" % HANG_SECONDS
    return done.returncode, done.stderr.decode("utf-8", "replace")


def main():
    program = sys.argv[1]
    sanitized = "--sanitized" in sys.argv[2:]
    if not sanitized and shutil.which("prlimit") is None:
        print("SKIP: prlimit (util-linux) is not installed")
        return 0
    no_display = r"^pakta: cannot connect to a display \(DISPLAY"
    ratio = r"^pakta: cannot draw at a device pixel ratio of %s: the largest it draws at is 8 "
    cases = [
        # name, environment, what the one line of standard error says
        ("no DISPLAY", {"QT_QPA_PLATFORM": "xcb"}, no_display + r" is not set"),
        ("DISPLAY with no server", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":%d" % free_display_number()},
         no_display + r'=":\d+"'),
        ("QT_SCALE_FACTOR typed as a percentage", {"QT_QPA_PLATFORM": "offscreen", "QT_SCALE_FACTOR": "100"},
         ratio % "100"),
        ("just over the largest ratio", {"QT_QPA_PLATFORM": "offscreen", "QT_SCALE_FACTOR": "8.5"},
         ratio % r"8\.5"),
    ]
    failures = []
    for name, environment, expected in cases:
        status, stderr = run(program, sanitized, environment)
        # Qt's own start-up chatter about its runtime folder is not ours to judge.
        lines = [l for l in stderr.splitlines() if l and not l.startswith("QStandardPaths:")]
        if status != 1 or len(lines) != 1 or not re.search(expected, lines[0]):
            failures.append(f"{name}: exit status {status}, standard error:\n{stderr}")
        else:
            print(f"ok: {name}: {lines[0]}")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
