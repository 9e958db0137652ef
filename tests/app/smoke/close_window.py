#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Asks an X window to close, as a window manager's close box does
(a WM_DELETE_WINDOW client message)."""
import sys

from Xlib import X, display, protocol

window_id = int(sys.argv[1], 0)
d = display.Display()
window = d.create_resource_object("window", window_id)
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(
    window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
d.flush()
