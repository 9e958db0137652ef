#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of every window of ventar.exe under Wine, driven by keys alone
(run under wm_session.sh): the main window, its open menu, About, Help, the
notice, an error box, the focus on the button and on a field, each a PNG
in OUTDIR named PREFIX-<what>.png.

Usage: screenshots_windows.py wine-run prefix ventar.exe version OUTDIR PREFIX"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app", "smoke"))
from x_tools import xdotool  # noqa: E402

wine_run, prefix, exe, version, out, name = sys.argv[1:7]
TIMEOUT = 20  # seconds; Wine starts slowly


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while not (value := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"{what}: not within {TIMEOUT} s")
        time.sleep(0.1)
    return value


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def focused_named(title):
    return lambda: xdotool("getwindowfocus", "getwindowname") == title


def shot(what):
    time.sleep(0.7)  # the last paint and the style's fades
    subprocess.run(["import", "-window", "root", "-trim", "+repage",
                    os.path.join(out, f"{name}-{what}.png")], check=True)


program = subprocess.Popen([wine_run, prefix, exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    caption = f"Вентар   {version}"
    wait_for("the main window", focused_named(caption))
    shot("main")
    keys("F10")
    shot("menu")
    keys("Down", "Return")  # О программе
    wait_for("About", lambda: not focused_named(caption)())
    shot("about")
    keys("Return")  # Закрыть (Escape leaves these two open)
    wait_for("the main window again", focused_named(caption))
    keys("F10", "Down", "Down", "Return")  # Справка
    wait_for("Help", lambda: not focused_named(caption)())
    shot("help")
    keys("Return")
    wait_for("the main window again", focused_named(caption))
    # "Расчитать" with no formula chosen: the notice.
    keys(*["Tab"] * 6, "space")
    wait_for("the notice", lambda: not focused_named(caption)())
    shot("notice")
    keys("Return")
    wait_for("the main window again", focused_named(caption))
    # A formula, and a value that is no number: the error box.
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space", "Tab", "x", "Tab", "4",
         "Tab", "Tab", "Tab", "space")
    wait_for("the error box", lambda: not focused_named(caption)())
    shot("error")
    keys("Return")
    wait_for("the main window again", focused_named(caption))
    shot("result")
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")  # back to the first field
    shot("field-focus")
    keys("F10", "Up", "Return")  # Выход
    program.wait(timeout=TIMEOUT)
finally:
    if program.poll() is None:
        program.kill()
