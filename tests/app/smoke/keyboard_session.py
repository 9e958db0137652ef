#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program driven by the keyboard alone, inside an X session with a
window manager (run under wm_session.sh): on every tab the formula is chosen,
two values typed, "Расчитать" pressed and the result copied to the clipboard
and read back; About and Help opened from the menu bar (F10, a tap of Alt),
the mail link reached with Tab and followed with Enter (a fake xdg-open
records the URL), and the program quit from the menu. Only key presses reach
the program (the XTEST extension, through the X server); nothing is clicked. Prints one
line per check; on failure, the reason and the program's stderr.

Usage: keyboard_session.py binary contact-address"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from x_tools import Clipboard, Keyboard, xdotool

TIMEOUT = 10  # seconds that any one awaited change may take

binary, address = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
stderr_path = os.path.join(work, "stderr")
opened_path = os.path.join(work, "opened")
program = None


def fail(reason):
    print(f"FAIL: {reason}", flush=True)
    if program is not None and program.poll() is None:
        program.kill()
        program.wait()
    with open(stderr_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    if text:
        print("--- the program's stderr:")
        print(text, end="")
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(1)


def ok(what):
    print(f"ok: {what}", flush=True)


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls until condition() gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if program.poll() is not None:
            fail(f"the program ended (exit code {program.returncode}) while waiting for {what}")
        if time.monotonic() > deadline:
            fail(f"{what}: not within {timeout} s")
        time.sleep(0.05)


def keys(*names):
    """Presses and releases each key in turn, as the user types them."""
    try:
        keyboard.press(*names)
    except ValueError as error:
        fail(str(error))


def visible(name):
    """The id of the visible top-level window called `name`, or ''."""
    found = xdotool("search", "--onlyvisible", "--name", f"^{name}$")
    return found.splitlines()[0] if found else ""


def focused():
    return xdotool("getwindowfocus")


clipboard = Clipboard()
keyboard = Keyboard()


def copy_result(expected, tab):
    """The focus is on the result field: Ctrl+A, Ctrl+C, and the clipboard
    must come to hold the expected result."""
    keys("ctrl+a", "ctrl+c")
    wait_for(f"the result {expected} of the tab {tab} on the clipboard",
             lambda: clipboard.text() == expected)
    ok(f"{tab}: the result {expected} read back through the clipboard")


# A fake xdg-open first on the path records what the mail link hands over.
bin_dir = os.path.join(work, "bin")
os.mkdir(bin_dir)
fake = os.path.join(bin_dir, "xdg-open")
with open(fake, "w", encoding="utf-8") as script:
    script.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{opened_path}'\n")
os.chmod(fake, 0o755)

environment = dict(os.environ)
environment["PATH"] = bin_dir + ":" + environment.get("PATH", "")
for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "QT_QPA_PLATFORM"):
    environment.pop(name, None)
with open(stderr_path, "w", encoding="utf-8") as log:
    program = subprocess.Popen([binary], stderr=log, env=environment)

main = wait_for("the main window", lambda: xdotool("search", "--onlyvisible", "--classname", "^ventar$"))
main = main.splitlines()[0]
wait_for("the keyboard focus on the main window", lambda: focused() == main)
ok("the main window has the keyboard focus")

# "Сила тока", where the program starts with the focus on the tab strip:
# Tab to the formula box, Space chooses I = U/R, the values, the button.
# Alt+M in the first field types nothing.
keys("Tab", "space", "Tab", "1", "2", "alt+m", "Tab", "4", "Tab", "Tab", "Tab", "space", "shift+Tab")
copy_result("3", "Сила тока")

# "Напряжение" by Ctrl+Tab, which takes the focus to its formula box:
# Space chooses U = IR; the result field comes first on this tab.
keys("ctrl+Tab", "space", "Tab", "Tab", "2", "Tab", "5", "Tab", "Tab", "Return")
keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
copy_result("10", "Напряжение")

# "Сопротивление" by the tab strip's arrow: back to the strip, Right. The
# formula box follows the values here; Down chooses its second formula.
keys("shift+Tab", "shift+Tab", "Right")
keys("Tab", "1", "2", "Tab", "3", "Tab", "Tab", "Down", "Tab", "Tab", "space", "shift+Tab")
copy_result("4", "Сопротивление")

# "Мощность" by Ctrl+Tab, to its first field: P = UI chosen with Space.
keys("ctrl+Tab", "3", "Tab", "4", "Tab", "Tab", "space", "Tab", "Tab", "Return", "shift+Tab")
copy_result("12", "Мощность")

# About: F10 opens the menu, Down goes to "О программе", Enter opens it;
# Escape leaves it open, Enter on "Закрыть" closes it.
keys("F10", "Down", "Return")
about = wait_for("the About window", lambda: visible("О программе"))
wait_for("the keyboard focus on the About window", lambda: focused() == about)
keys("Escape")
time.sleep(0.5)  # long enough for a close to show
if visible("О программе") != about:
    fail("Escape closed the About window")
keys("Return")
wait_for("the About window to close", lambda: not visible("О программе"))
wait_for("the keyboard focus back on the main window", lambda: focused() == main)
ok("About opened with F10, Down, Enter and closed with Enter; Escape left it open")

# Help: a tap of Alt highlights "Меню", Down opens the menu on its first
# item, Down again to "Справка", Enter. Tab goes to the link, Enter runs
# the mail program; Tab back to "Закрыть", Enter closes.
keys("alt", "Down", "Down", "Return")
help_window = wait_for("the Help window", lambda: visible("Справка"))
wait_for("the keyboard focus on the Help window", lambda: focused() == help_window)
keys("Tab", "Return")
wait_for("xdg-open called with the mail link", lambda: os.path.exists(opened_path))
time.sleep(0.3)  # a second call would show by now
with open(opened_path, encoding="utf-8") as opened:
    calls = opened.read()
if calls != f"mailto:{address}\n":
    fail(f"xdg-open was called with {calls!r}, not mailto:{address} once")
ok(f"the mail link reached with Tab: Enter hands mailto:{address} to xdg-open")
keys("Escape")
time.sleep(0.5)
if visible("Справка") != help_window:
    fail("Escape closed the Help window")
keys("Tab", "Return")
wait_for("the Help window to close", lambda: not visible("Справка"))
wait_for("the keyboard focus back on the main window", lambda: focused() == main)
ok("Help opened with Alt, Down, Down, Enter and closed with Tab, Enter; Escape left it open")

# Quit: F10, Up to the last item "Выход", Enter.
keys("F10", "Up", "Return")
try:
    code = program.wait(timeout=TIMEOUT)
except subprocess.TimeoutExpired:
    fail("F10, Up, Enter did not end the program")
if code != 0:
    fail(f"the program ended with exit code {code}")
ok("F10, Up (Выход), Enter end the program with exit code 0")
shutil.rmtree(work, ignore_errors=True)
