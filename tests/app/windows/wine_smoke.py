#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""ventar.exe under Wine, in an X session with a window manager (run under
wm_session.sh), driven by key presses alone:
- with the user's decimal separator set to "," in the regional settings,
  the main window appears with its caption, a calculation typed by keys
  gives its result with ",", and "Выход" ends the program with exit code 0;
- started as a shortcut set to "Maximized" or "Minimized" starts it
  (SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE), the main window opens so;
- the end of the logon (Wine's end of session) closes it with exit code 0.
Prints one line per check; on failure, the reason.

Usage: wine_smoke.py wine-run prefix ventar.exe version launch_shown.exe"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke"))
from x_tools import Clipboard, xdotool  # noqa: E402

TIMEOUT = 20  # seconds that any one awaited change may take; Wine starts slowly

wine_run, prefix, exe, version, launcher = sys.argv[1:6]
caption = f"Вентар   {version}"
program = None


def fail(reason):
    print(f"FAIL: {reason}", flush=True)
    if program is not None and program.poll() is None:
        program.kill()
        program.wait()
    subprocess.run([wine_run, prefix, "wineboot", "--kill"], capture_output=True)
    sys.exit(1)


def ok(what):
    print(f"ok: {what}", flush=True)


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"{what}: not within {timeout} s")
        time.sleep(0.1)


def keys(*names):
    if subprocess.run(["xdotool", "key", "--delay", "60", *names]).returncode != 0:
        fail(f"xdotool could not press {' '.join(names)}")


def main_window():
    found = xdotool("search", "--name", f"^{caption}$")
    return found.splitlines()[0] if found else ""


def wine(*arguments):
    return subprocess.run([wine_run, prefix, *arguments], capture_output=True, text=True)


def set_separator(separator):
    result = wine("reg", "add", r"HKCU\Control Panel\International", "/v", "sDecimal", "/d", separator, "/f")
    if result.returncode != 0:
        fail(f"could not set the decimal separator: {result.stderr}")


def net_wm_state(window):
    return subprocess.run(["xprop", "-id", window, "_NET_WM_STATE", "WM_STATE"],
                          capture_output=True, text=True).stdout


def start(*launcher):
    global program
    program_file = subprocess.run(["winepath", "-w", exe], capture_output=True, text=True,
                                  env={**os.environ, "WINEPREFIX": prefix}).stdout.strip() if launcher else exe
    program = subprocess.Popen([wine_run, prefix, *launcher, program_file], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)


def ended(what):
    try:
        code = program.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail(f"{what} did not end the program")
    if code != 0:
        fail(f"{what}: the program ended with exit code {code}")
    # Wine's own processes of the session end before the next start.
    subprocess.run(["wineserver", "--wait"], env={**os.environ, "WINEPREFIX": prefix})


clipboard = Clipboard()

# 1. The separator of the regional settings, a calculation by keys, "Выход".
set_separator(",")
start()
window = wait_for("the main window", main_window)
ok(f"the main window appears, captioned {caption!r}")
wait_for("the keyboard focus on the main window", lambda: xdotool("getwindowfocus") == window)
# "Сила тока": Tab to the formula box, Space chooses I = U/R, 1 and 4 typed,
# "Расчитать" pressed with Space, Shift+Tab back to the result.
keys("Tab", "space", "Tab", "1", "Tab", "4", "Tab", "Tab", "Tab", "space", "shift+Tab", "ctrl+a", "ctrl+c")
wait_for("the result 0,25 on the clipboard", lambda: clipboard.text() == "0,25")
ok("I = U/R with 1 and 4 typed gives 0,25 under the regional setting \",\"")
keys("F10", "Up", "Return")
ended("Выход")
ok("Выход (F10, Up, Enter) ends the program with exit code 0")
set_separator(".")

# 2. The launcher's show request.
for show, state, word in (("3", "_NET_WM_STATE_MAXIMIZED_HORZ", "maximized"),
                          ("7", "Iconic", "minimized")):
    start(launcher, show)
    window = wait_for("the main window", main_window)
    wait_for(f"the main window {word}", lambda: state in net_wm_state(window))
    ok(f"the show command {show} opens the main window {word}")
    # 3. The end of the logon: every program is asked, then told it ends.
    if wine("wineboot", "--end-session").returncode != 0:
        fail("wineboot --end-session failed")
    ended("the end of the session")
    ok("the end of the session ends the program with exit code 0")
