#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the project under folders with unusual names and asks the installed program, through
the very service the game uses, where its files are. A name that is valid UTF-8 is found exactly;
one that is not (Latin-1 bytes) cannot be named by the program's text paths, so the program must
say so and look for its files nowhere, never in '/' or the working folder.

usage: foreign_folder_test.py BUILD_DIR SCRATCH_DIR PROBE PROGRAM_DIR
"""
import os
import shutil
import subprocess
import sys


def main():
    build, scratch, probe, program_dir = (os.fsencode(a) for a in sys.argv[1:5])
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    prefix = os.path.join(scratch, b"prefix")
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, capture_output=True)
    shutil.copy(probe, os.path.join(prefix, program_dir))
    probe_name = os.path.basename(probe)

    failures = []
    # name of the install folder, what the program should see as its folder (None: not found)
    for name, found in [("caf\u00e9 folder".encode("utf-8"), True), (b"latin1-\xe9-dir", False)]:
        folder = os.path.join(scratch, name)
        os.rename(prefix, folder)
        prefix = folder
        lib = os.path.realpath(os.path.join(folder, program_dir))
        # Started from '/', so that a path relative to the working folder would show as well.
        done = subprocess.run([os.path.join(lib, probe_name)], cwd="/", capture_output=True)
        seen = done.stdout.rstrip(b"\n")
        if found:
            ok = done.returncode == 0 and seen == lib and done.stderr == b""
        else:
            ok = (done.returncode == 0 and seen == b"" and
                  b"cannot name the program's own folder exactly" in done.stderr and
                  b"latin1-\\xe9-dir" in done.stderr)
        print(("ok" if ok else "FAIL") + ": installed in %r the program sees %r (status %d), says %r"
              % (name, seen, done.returncode, done.stderr))
        if not ok:
            failures.append(name)
    shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
