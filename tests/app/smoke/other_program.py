#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Another program's window: maps one top-level window, prints its id, and
keeps it until the program is ended."""
from Xlib import display

d = display.Display()
screen = d.screen()
window = screen.root.create_window(600, 100, 200, 100, 0, screen.root_depth,
                                   background_pixel=screen.white_pixel)
window.set_wm_name("another program")
window.map()
d.sync()
print(hex(window.id), flush=True)
while True:
    d.next_event()
