#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Splits the X screen into two monitors side by side (RandR 1.5), as a
wide desktop across two displays looks to programs."""
from Xlib import display
from Xlib.ext import randr
from Xlib.protocol import rq

# python3-xlib packs the request's monitor field as a bare value; the request
# expects the value, its length and its format.
rq.Object.pack_value = lambda self, value: (self.type.to_binary(**value), None, None)

d = display.Display()
root = d.screen().root
width, height = d.screen().width_in_pixels, d.screen().height_in_pixels
# The screen's one output belongs to the left monitor, so that the server
# drops the monitor it made for that output by itself.
outputs = randr.get_screen_resources(root).outputs
for index, (x, crtcs) in enumerate([(0, outputs[:1]), (width // 2, [])]):
    randr.set_monitor(root, {
        "name": d.intern_atom(f"ventar-{index}"), "primary": index == 0, "automatic": False,
        "x": x, "y": 0, "width_in_pixels": width // 2, "height_in_pixels": height,
        "width_in_millimeters": 0, "height_in_millimeters": 0, "crtcs": crtcs,
    })
d.sync()
for monitor in randr.get_monitors(root).monitors:
    print(d.get_atom_name(monitor.name), monitor.x, monitor.y, monitor.width_in_pixels, monitor.height_in_pixels)
