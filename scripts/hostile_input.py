#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times the real program with hostile texts pasted into its first field.

Run by scripts/hostile_input.sh inside an X session with a window manager
and an accessibility bus. The field is found once by its spoken name through
AT-SPI; the timed programs run without the screen reader bridge (it would
add its own cost) and the field is clicked where AT-SPI found it. For each
text and each run: a fresh program, a click into "Edit1", the text on the
clipboard (xclip), Ctrl+V, then
  answer   seconds from the paste until the window answers _NET_WM_PING (on
           its main thread) after it has handled the paste;
  busy     the main thread's CPU time over the next seconds, as a share;
  slowest  the longest wait for an answer to a ping sent every 50 ms then;
  copied   whether Ctrl+A, Ctrl+C then gives back exactly the text pasted.
It prints figures; with --check it also fails (exit 1) unless every paste
reached the field and came back exact.
Usage: hostile_input.py [--check] [--text NAME] [--watch SECONDS] binary [runs]
"""

import argparse
import os
import random
import select
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app", "smoke"))
import accessible_tree  # noqa: E402  (the test suite's AT-SPI helpers)
import pyatspi  # noqa: E402

PING_EVERY = 0.05
FIELD = "Напряжение U, вольт"   # the spoken name of "Edit1"
TICKS = os.sysconf("SC_CLK_TCK")


def utf8_size(text):
    return len(text.encode("utf-8"))


def grow(pieces, size, seed):
    """Random pieces joined until the UTF-8 text holds `size` bytes."""
    rng = random.Random(seed)
    out, length = [], 0
    while length < size:
        piece = rng.choice(pieces) if not callable(pieces) else pieces(rng)
        out.append(piece)
        length += utf8_size(piece)
    return "".join(out)


def bidi(rng):
    controls = "\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069\u200e\u200f\u061c"
    letters = "مرحبابالعالم" + "שלוםעולם" + "0123456789" + " "
    return rng.choice(controls) + "".join(rng.choice(letters) for _ in range(rng.randint(0, 4)))


def emoji(rng):
    people = ["\U0001F468", "\U0001F469", "\U0001F467", "\U0001F466", "\U0001F9D1"]
    tones = ["", "\U0001F3FB", "\U0001F3FD", "\U0001F3FF"]
    sequences = ["\U0001F3F3\ufe0f\u200d\U0001F308", "\U0001F441\ufe0f\u200d\U0001F5E8\ufe0f",
                 "\U0001F1F7\U0001F1FA", "1\ufe0f\u20e3", "\u2764\ufe0f\u200d\U0001F525"]
    if rng.random() < 0.5:
        return rng.choice(sequences)
    # A family of any length is one cluster to the shaper.
    return "\u200d".join(rng.choice(people) + rng.choice(tones) for _ in range(rng.randint(1, 40)))


def mixed(rng):
    words = ["Ohm", "Вентар", "Ωμέγα", "مقاومة", "התנגדות", "प्रतिरोध", "ความต้านทาน",
             "電気抵抗", "전기저항", "འོག་རྒྱུན།", "ᄀᄀ가ᅡᅡᆨᆨᆨ", "Z\u0351\u0352\u0357\u0358\u035b\u0350a\u0489",
             "\U0001D4D7\U0001D4EE\U0001D4F5", "\u0e01\u0e34\u0e4a\u0e31\u0e47", "\U00010300\U00010301"]
    return rng.choice(words) + rng.choice([" ", "", "\u00a0", "\u200b", "\ufeff", "\u00ad"])


TEXTS = [
    ("50,000 combining acute accents", lambda: "e" + "\u0301" * 50000),
    ("10^6 digits", lambda: "1" * 1000000),
    ("100 KB of bidi controls with Arabic and Hebrew", lambda: grow(bidi, 100000, 1)),
    ("100 KB of emoji with ZWJ sequences", lambda: grow(emoji, 100000, 2)),
    ("100 KB of mixed scripts", lambda: grow(mixed, 100000, 3)),
]


class Session:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        # Qt answers a ping by sending it to the root window for clients that
        # select StructureNotify there.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.d.intern_atom("_NET_WM_PING")
        self.serial = 0

    def key(self, name, modifier=None):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        mod = self.d.keysym_to_keycode(XK.string_to_keysym(modifier)) if modifier else None
        if mod:
            xtest.fake_input(self.d, X.KeyPress, mod)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        if mod:
            xtest.fake_input(self.d, X.KeyRelease, mod)
        self.d.flush()

    def click(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.flush()

    def origin(self, window):
        """The top-left corner of the window's client area on the screen."""
        win = self.d.create_resource_object("window", window)
        place = win.translate_coords(self.root, 0, 0)
        return -place.x, -place.y

    def ping(self, window, timeout):
        """Seconds until the program answers, or None after `timeout`."""
        self.serial += 1
        stamp = self.serial
        win = self.d.create_resource_object("window", window)
        event = protocol.event.ClientMessage(window=win, client_type=self.protocols,
                                             data=(32, [self.ping_atom, stamp, window, 0, 0]))
        start = time.monotonic()
        win.send_event(event, event_mask=0)
        self.d.flush()
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.protocols
                        and e.data[1][0] == self.ping_atom and e.data[1][1] == stamp):
                    return time.monotonic() - start
            left = start + timeout - time.monotonic()
            if left <= 0:
                return None
            select.select([self.d.fileno()], [], [], left)


def watch_xclip(clip, served):
    """Sets `served` once xclip has handed the text to the program."""
    for line in clip.stdout:
        if "selection request number 2" in line:
            served.set()


def main_thread_seconds(pid):
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS   # utime, stime


def start(binary, session, environment=None):
    """A fresh program and its main window, once it answers."""
    program = subprocess.Popen([binary], stderr=subprocess.DEVNULL, env=environment)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "^ventar$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    if not found:
        program.kill()
        raise RuntimeError("the program showed no window")
    window = int(found[0])
    if session.ping(window, 10) is None:
        program.kill()
        raise RuntimeError("the program does not answer pings")
    return program, window


def stop(program):
    program.kill()
    program.wait()


def locate_field(binary):
    """Where the field is, from its window's top-left corner: found by its
    spoken name in a program that speaks to AT-SPI."""
    session = Session()
    program, window = start(binary, session, {**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        app = accessible_tree.application(program.pid)
        field = accessible_tree.one(app, pyatspi.ROLE_TEXT, FIELD)
        width = session.d.create_resource_object("window", window).get_geometry().width
        x, y = accessible_tree.centre(field, accessible_tree.ratio_of(app, width))
        left, top = session.origin(window)
        return x - left, y - top
    finally:
        stop(program)
        session.d.close()


def copy_back(session, clip):
    """What the field holds, through the clipboard; None when Ctrl+C did not
    take the clipboard from xclip (the field did not have the focus)."""
    session.key("a", "Control_L")
    session.key("c", "Control_L")
    try:
        clip.wait(timeout=20)   # xclip ends when the program takes the clipboard
    except subprocess.TimeoutExpired:
        return None
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          timeout=60).stdout


def run_once(binary, text_file, offset, watch):
    session = Session()
    environment = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    program, window = start(binary, session, environment)
    clip = None
    try:
        time.sleep(0.5)
        left, top = session.origin(window)
        session.click(left + offset[0], top + offset[1])
        clip = subprocess.Popen(["xclip", "-verbose", "-selection", "clipboard", "-i", text_file],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        served = threading.Event()
        threading.Thread(target=watch_xclip, args=(clip, served), daemon=True).start()
        time.sleep(0.3)   # xclip owns the clipboard
        session.key("v", "Control_L")
        start_time = time.monotonic()
        # Qt answers a ping as soon as it reads it, even while a key is still
        # on its way to the field: only a ping sent once the program has the
        # text waits for the paste to be done.
        answer = None
        while not served.wait(0.01) and time.monotonic() - start_time < 120:
            pass
        if served.is_set() and session.ping(window, 120) is not None:
            answer = time.monotonic() - start_time
        cpu0, t0 = main_thread_seconds(program.pid), time.monotonic()
        slowest = 0.0
        while time.monotonic() - t0 < watch:
            wait = session.ping(window, 60)
            slowest = max(slowest, wait if wait is not None else 60)
            time.sleep(PING_EVERY)
        busy = (main_thread_seconds(program.pid) - cpu0) / (time.monotonic() - t0)
        copied = copy_back(session, clip)
        with open(text_file, "rb") as f:
            exact = copied == f.read()
        return answer, busy, slowest, exact
    finally:
        stop(program)
        if clip:
            clip.kill()
            clip.wait()
        session.d.close()


def spread(values, unit, scale=1.0):
    values = sorted(v * scale for v in values)
    middle = values[len(values) // 2]
    return f"{middle:.2f} {unit} ({values[0]:.2f}–{values[-1]:.2f})" if len(values) > 1 \
        else f"{middle:.2f} {unit}"


def main():
    parser = argparse.ArgumentParser(description="Times the real program with hostile pasted texts.")
    parser.add_argument("binary")
    parser.add_argument("runs", nargs="?", type=int, default=3)
    parser.add_argument("--text", choices=[name for name, _ in TEXTS], help="this text alone")
    parser.add_argument("--watch", type=float, default=5.0, help="seconds watched after each paste")
    parser.add_argument("--check", action="store_true", help="fail unless every paste came back exact")
    arguments = parser.parse_args()
    binary = os.path.realpath(arguments.binary)
    runs = arguments.runs
    offset = locate_field(binary)
    print(f"{FIELD!r} found through AT-SPI at {offset[0]},{offset[1]} in its window")
    print(f"{runs} runs each; the median, then the lowest and highest")
    failed = False
    for name, make in TEXTS:
        if arguments.text and name != arguments.text:
            continue
        text = make()
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
            f.write(text)
        try:
            results = [run_once(binary, f.name, offset, arguments.watch) for _ in range(runs)]
        finally:
            os.unlink(f.name)
        answers = [r[0] if r[0] is not None else float("inf") for r in results]
        exact = sum(r[3] for r in results)
        print(f"{name} ({utf8_size(text)} bytes, {len(text.encode('utf-16-le')) // 2} UTF-16 units):")
        print(f"  paste to answer  {spread(answers, 's')}")
        print(f"  main thread busy {spread([r[1] for r in results], '%', 100)} of {arguments.watch:g} s")
        print(f"  slowest answer   {spread([r[2] for r in results], 's')}")
        print(f"  copied back      {exact} of {runs} exact")
        sys.stdout.flush()
        failed = failed or exact < runs or float("inf") in answers
    if arguments.check and failed:
        print("FAIL: a paste did not reach the field whole, or the program stopped answering")
        sys.exit(1)


if __name__ == "__main__":
    main()
