# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the X session tests share: xdotool, and the X server's CLIPBOARD
selection as a test reads it back."""
import os
import subprocess
import time

from Xlib import X, display


def xdotool(*arguments):
    """xdotool's answer, or '' when it failed."""
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                            env={**os.environ, "LC_ALL": "C.UTF-8"})
    return result.stdout.strip() if result.returncode == 0 else ""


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
