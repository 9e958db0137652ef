#!/usr/bin/python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs inside an X session with a window manager: the real program with
"Xft.dpi: 100000" in the X resources, a scale of 1042 that would have Qt
paint each window in billions of pixels. The program must say on standard
error which scale it uses instead, map a window that the screen holds, and
answer _NET_WM_PING within seconds, again and again. With --screenshot PATH
it leaves a picture of the screen there.
Usage: absurd_dpi.py [--screenshot PATH] binary"""
import argparse
import os
import select
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, protocol

DPI = 100000
MAP_TIMEOUT = 20    # seconds until the window must be on the screen
ANSWER_TIMEOUT = 2  # seconds that one ping may wait for its answer
PINGS = 10


def fail(message, stderr_path):
    print(f"FAIL: {message}")
    with open(stderr_path, encoding="utf-8", errors="replace") as stderr:
        text = stderr.read()
    if text:
        print("--- the program's stderr:")
        print(text, end="")
    sys.exit(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--screenshot")
    parser.add_argument("binary")
    args = parser.parse_args()

    d = display.Display()
    root = d.screen().root
    # What `xrdb -merge` leaves: Qt reads Xft.dpi from this property.
    root.change_property(d.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8, f"Xft.dpi:\t{DPI}\n".encode())
    # Qt answers a ping by sending it to the root window for clients that
    # select StructureNotify there.
    root.change_attributes(event_mask=X.StructureNotifyMask)
    d.sync()
    protocols = d.intern_atom("WM_PROTOCOLS")
    ping = d.intern_atom("_NET_WM_PING")

    with tempfile.TemporaryDirectory() as work:
        stderr_path = os.path.join(work, "stderr")
        with open(stderr_path, "w") as stderr:
            program = subprocess.Popen([args.binary], stderr=stderr)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "^ventar$"],
                                   capture_output=True, text=True, timeout=MAP_TIMEOUT,
                                   env={**os.environ, "LC_ALL": "C.UTF-8"})
        except subprocess.TimeoutExpired:
            found = None
        try:
            if found is None or not found.stdout.split():
                fail(f"at Xft.dpi {DPI} the main window did not map within {MAP_TIMEOUT} s", stderr_path)
            window_id = int(found.stdout.split()[0])
            window = d.create_resource_object("window", window_id)

            slowest = 0.0
            for stamp in range(1, PINGS + 1):
                event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                                     data=(32, [ping, stamp, window_id, 0, 0]))
                sent = time.monotonic()
                window.send_event(event, event_mask=0)
                d.flush()
                answered = False
                while not answered:
                    while d.pending_events():
                        e = d.next_event()
                        answered |= (e.type == X.ClientMessage and e.client_type == protocols
                                     and e.data[1][0] == ping and e.data[1][1] == stamp)
                    left = sent + ANSWER_TIMEOUT - time.monotonic()
                    if answered or left <= 0:
                        break
                    select.select([d.fileno()], [], [], left)
                if not answered:
                    fail(f"at Xft.dpi {DPI} ping {stamp} got no answer within {ANSWER_TIMEOUT} s", stderr_path)
                slowest = max(slowest, time.monotonic() - sent)
                time.sleep(0.2)
            print(f"ok: at Xft.dpi {DPI} the window answers {PINGS} pings, the slowest in {slowest:.3f} s")

            screen = root.get_geometry()
            geometry = window.get_geometry()
            corner = window.translate_coords(root, 0, 0)
            x, y = -corner.x, -corner.y
            if x < 0 or y < 0 or x + geometry.width > screen.width or y + geometry.height > screen.height:
                fail(f"the window at {x},{y}, {geometry.width} x {geometry.height}, leaves the screen of "
                     f"{screen.width} x {screen.height}", stderr_path)
            print(f"ok: the window, {geometry.width} x {geometry.height} at {x},{y}, lies on the screen")

            with open(stderr_path, encoding="utf-8", errors="replace") as stderr:
                said = [line for line in stderr if "do not fit the screen" in line]
            if not said:
                fail("standard error does not say which scale is used", stderr_path)
            print(f"ok: standard error says: {said[0].strip()}")

            if args.screenshot:
                subprocess.run(["import", "-window", "root", args.screenshot], check=True)
        finally:
            program.kill()
            program.wait()


if __name__ == "__main__":
    main()
