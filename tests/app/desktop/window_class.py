#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program's window and its desktop entry belong together: the
class part of the window's WM_CLASS, as xprop reads it, is the entry's
StartupWMClass, as GLib reads it for GNOME Shell. Runs inside an X session
(under wm_session.sh). On failure, the reason and the program's stderr.

Usage: window_class.py binary desktop-entry"""
import os
import re
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))
from x_tools import xdotool  # noqa: E402

TIMEOUT = 20  # seconds for the window to map

binary, entry = os.path.abspath(sys.argv[1]), sys.argv[2]
stderr = tempfile.TemporaryFile()
program = None


def fail(reason):
    print(f"FAIL: {reason}")
    stderr.seek(0)
    text = stderr.read().decode("utf-8", "replace")
    if text:
        print("--- the program's stderr:")
        print(text, end="")
    sys.exit(1)


def startup_wm_class():
    """The entry's StartupWMClass. GLib loads an entry only when its Exec
    names a program on PATH, as the installed `ventar` is."""
    os.environ["PATH"] = os.path.dirname(binary) + os.pathsep + os.environ.get("PATH", "")
    try:
        info = Gio.DesktopAppInfo.new_from_filename(entry)
    except TypeError:
        fail(f"GLib does not load {entry} with {os.path.dirname(binary)} on PATH")
    return info.get_startup_wm_class()


def main_window():
    """The program's first mapped window, found by its process id so that
    the search takes nothing for granted about the class."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if program.poll() is not None:
            fail(f"the program ended with exit code {program.returncode} before its window mapped")
        window = xdotool("search", "--onlyvisible", "--pid", str(program.pid)).split("\n")[0]
        if window:
            return window
        time.sleep(0.1)
    fail(f"the main window did not map within {TIMEOUT} seconds")
    return None


def window_class(window):
    """The class part of WM_CLASS ("instance", "class")."""
    reply = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True,
                           env={**os.environ, "LC_ALL": "C.UTF-8"}, check=False).stdout
    match = re.fullmatch(r'WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"\n', reply)
    if not match:
        fail(f"xprop reads the window's WM_CLASS as {reply!r}")
    return match.group(1)


try:
    wanted = startup_wm_class()
    if not wanted:
        fail(f"{entry} has no StartupWMClass")
    program = subprocess.Popen([binary], stdout=subprocess.DEVNULL, stderr=stderr)
    actual = window_class(main_window())
    if actual != wanted:
        fail(f"the window's class is \"{actual}\", the desktop entry's StartupWMClass \"{wanted}\"")
    print(f"ok: the window's class \"{actual}\" is the desktop entry's StartupWMClass")
finally:
    if program is not None and program.poll() is None:
        program.kill()
        program.wait()
