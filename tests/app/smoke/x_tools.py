# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the X session tests share: xdotool, key presses as a keyboard makes
them, and the X server's CLIPBOARD selection as a test reads it back."""
import os
import subprocess
import time

from Xlib import X, XK, display
from Xlib.ext import xtest


def xdotool(*arguments):
    """xdotool's answer, or '' when it failed."""
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                            env={**os.environ, "LC_ALL": "C.UTF-8"})
    return result.stdout.strip() if result.returncode == 0 else ""


MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L", "super": "Super_L"}


class Keyboard:
    """Presses keys through the XTEST extension, each with the modifiers its
    name gives ("F10", "shift+Tab", "alt"), and no other: `xdotool key` adds
    modifiers of its own where the keymap lists a keysym at several levels
    (F10 came as Alt+F10 with Debian unstable's keyboard data, xkb-data 2.48)."""

    def __init__(self):
        self.d = display.Display()

    def keycode(self, name):
        keysym = XK.string_to_keysym(name)
        unshifted = [code for code, level in self.d.keysym_to_keycodes(keysym) if level == 0]
        if not keysym or not unshifted:
            raise ValueError(f"no key types {name} without a modifier")
        return unshifted[0]

    def press(self, *names, delay=0.04):
        for name in names:
            codes = [self.keycode(MODIFIERS.get(part.lower(), part)) for part in name.split("+")]
            for code in codes:
                xtest.fake_input(self.d, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(self.d, X.KeyRelease, code)
            self.d.sync()
            time.sleep(delay)


class Clipboard:
    """Reads the CLIPBOARD selection as the X server hands it over."""

    def __init__(self):
        self.d = display.Display()
        self.window = self.d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.selection = self.d.intern_atom("CLIPBOARD")
        self.utf8 = self.d.intern_atom("UTF8_STRING")
        self.property = self.d.intern_atom("VENTAR_KEYBOARD_TEST")

    def text(self):
        self.window.convert_selection(self.selection, self.utf8, self.property, X.CurrentTime)
        self.d.flush()
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == X.SelectionNotify:
                    if event.property == X.NONE:
                        return None
                    reply = self.window.get_full_property(self.property, X.AnyPropertyType)
                    return None if reply is None else bytes(reply.value).decode("utf-8", "replace")
            time.sleep(0.02)
        return None


if __name__ == "__main__":
    # x_tools.py press KEY...: for shell scripts, as Keyboard.press.
    import sys

    if len(sys.argv) < 3 or sys.argv[1] != "press":
        sys.exit("usage: x_tools.py press KEY...")
    try:
        Keyboard().press(*sys.argv[2:])
    except ValueError as error:
        sys.exit(str(error))
