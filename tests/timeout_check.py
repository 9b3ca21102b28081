#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists every test of the build as CTest would run it and fails when one has no timeout of its
own, since a hang there would hold the whole run for CTest's 1500 seconds.

usage: timeout_check.py CTEST BUILD_DIR
"""
import json
import subprocess
import sys


def main():
    ctest, build = sys.argv[1:3]
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, capture_output=True, check=True)
    missing = []
    for test in json.loads(listing.stdout)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if not float(properties.get("TIMEOUT", 0)) > 0:
            missing.append(test["name"])
    if missing:
        print("These tests have no timeout of their own:\n  " + "\n  ".join(missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
