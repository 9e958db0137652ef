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
With --keys it times instead, after the paste, one key at a time: a digit
typed at the end, Backspace, Ctrl+A, Ctrl+Z, then a click on "Расчитать"
(the formula I = U/R chosen first) until the error box that quotes the field
is on the screen and answers; Escape closes it. Each is timed from the key
or click sent until the window answers _NET_WM_PING after handling it; a
Markdown table gives the median and range per text, followed by the main
window's resident memory (VmRSS) after the paste and whether Ctrl+A, Ctrl+C
at the end gives back the text with the digit.
It prints figures; with --check it also fails (exit 1) unless every paste
reached the field and came back exact.
Usage: hostile_input.py [--check] [--keys] [--text NAME]... [--watch SECONDS] binary [runs]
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

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app", "smoke"))
import accessible_tree  # noqa: E402  (the test suite's AT-SPI helpers)
import pyatspi  # noqa: E402

PING_EVERY = 0.05
FIELD = "Напряжение U, вольт"   # the spoken name of "Edit1"
FORMULA = "I = U/R"             # the spoken name of "RadioButton1"
BUTTON = "Расчитать"            # "Button1", the only one showing on the first tab
TICKS = os.sysconf("SC_CLK_TCK")
KEY_TIMEOUT = 300               # seconds that one key may take before the run counts as hung
WAITED = 0.005                  # an answer slower than this waited for the main thread
DIGIT = "5"
# The keys timed after the paste, in this order: (column, key, modifier).
KEYS = [("type digit", DIGIT, None), ("Backspace", "BackSpace", None),
        ("Ctrl+A", "a", "Control_L"), ("Ctrl+Z", "z", "Control_L")]
COLUMNS = ["paste"] + [column for column, _, _ in KEYS] + [BUTTON]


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


def exactly(text, size):
    """The text cut after whole characters and padded with spaces to `size`
    UTF-8 bytes."""
    cut = text.encode("utf-8")[:size].decode("utf-8", "ignore")
    return cut + " " * (size - utf8_size(cut))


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


def everything(rng):
    return rng.choice([bidi, emoji, mixed])(rng)


TEXTS = {
    "50,000 combining acute accents": lambda: "e" + "\u0301" * 50000,
    "10^6 digits": lambda: "1" * 1000000,
    "100 KB of bidi controls with Arabic and Hebrew": lambda: grow(bidi, 100000, 1),
    "100 KB of emoji with ZWJ sequences": lambda: grow(emoji, 100000, 2),
    "100 KB of mixed scripts": lambda: grow(mixed, 100000, 3),
    "5 MB of mixed scripts, bidi controls and emoji": lambda: exactly(grow(everything, 5000000, 4), 5000000),
}
PASTED = list(TEXTS)[:5]   # the paste figures' texts
KEYED = ["10^6 digits", "50,000 combining acute accents", "5 MB of mixed scripts, bidi controls and emoji"]


class Session:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        # Qt answers a ping by sending it to the root window for clients that
        # select StructureNotify there.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.d.intern_atom("_NET_WM_PING")
        self.client_list = self.d.intern_atom("_NET_CLIENT_LIST")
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

    def answered_after(self, window, sent, timeout, pid):
        """Seconds from `sent` until the window of process `pid` has handled
        what was sent to it, or None. Qt answers a ping as soon as it reads
        it, before it delivers the key or click read with it, and a ping that
        arrives while it still reads events is answered in the same round:
        pings follow each other until the main thread is idle, and the last
        one that had to wait marks the end."""
        if self.ping(window, timeout) is None:
            return None
        answered = None
        while True:
            wait = self.ping(window, timeout)
            if wait is None:
                return None
            if answered is None or wait > WAITED:
                answered = time.monotonic()
            if not main_thread_busy(pid):
                return answered - sent

    def clients(self):
        """The top-level windows the window manager manages."""
        listed = self.root.get_full_property(self.client_list, X.AnyPropertyType)
        return set(listed.value) if listed else set()

    def viewable(self, window):
        try:
            win = self.d.create_resource_object("window", window)
            return win.get_attributes().map_state == X.IsViewable
        except error.XError:   # destroyed
            return False


def watch_xclip(clip, served):
    """Sets `served` once xclip has handed the text to the program."""
    for line in clip.stdout:
        if "selection request number 2" in line:
            served.set()


def main_thread_seconds(pid):
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS   # utime, stime


def main_thread_busy(pid, seconds=0.005):
    """Whether the main thread runs, or ran for most of a short while."""
    def on_cpu():
        with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9
    before, start_time = on_cpu(), time.monotonic()
    time.sleep(seconds)
    share = (on_cpu() - before) / (time.monotonic() - start_time)
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        state = f.read().rsplit(")", 1)[1].split()[0]
    return share > 0.5 or state == "R"


def resident_bytes(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    return None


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


def start_timed(binary, session):
    """A fresh program without the screen reader bridge, once it is idle."""
    environment = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    program, window = start(binary, session, environment)
    time.sleep(0.5)
    return program, window


def stop(program):
    program.kill()
    program.wait()


def locate_controls(binary, keys):
    """Where the field (and with `keys` the formula and the button) is, from
    the window's top-left corner: found by spoken name in a program that
    speaks to AT-SPI. The formula is clicked there once, to prove the places
    right."""
    session = Session()
    program, window = start(binary, session, {**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    try:
        app = accessible_tree.application(program.pid)
        width = session.d.create_resource_object("window", window).get_geometry().width
        ratio = accessible_tree.ratio_of(app, width)
        left, top = session.origin(window)
        places = {}
        controls = [("field", pyatspi.ROLE_TEXT, FIELD)]
        if keys:
            controls += [("formula", pyatspi.ROLE_RADIO_BUTTON, FORMULA),
                         ("button", pyatspi.ROLE_PUSH_BUTTON, BUTTON)]
        for name, role, spoken in controls:
            x, y = accessible_tree.centre(accessible_tree.one(app, role, spoken), ratio)
            places[name] = (x - left, y - top)
        if not keys:
            return places
        formula = accessible_tree.one(app, pyatspi.ROLE_RADIO_BUTTON, FORMULA)
        session.click(left + places["formula"][0], top + places["formula"][1])
        accessible_tree.wait_for(f"{FORMULA!r} chosen by a click at its place",
                                 lambda: formula.getState().contains(pyatspi.STATE_CHECKED), 10)
        return places
    finally:
        stop(program)
        session.d.close()


def offer(text_file):
    """xclip holding the text as the clipboard, and the event it sets once it
    has handed the text over."""
    clip = subprocess.Popen(["xclip", "-verbose", "-selection", "clipboard", "-i", text_file],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    served = threading.Event()
    threading.Thread(target=watch_xclip, args=(clip, served), daemon=True).start()
    time.sleep(0.3)   # xclip owns the clipboard
    return clip, served


def paste(session, window, served):
    """Ctrl+V; seconds until the window answers after the paste, or None."""
    session.key("v", "Control_L")
    start_time = time.monotonic()
    # Qt answers a ping as soon as it reads it, even while a key is still
    # on its way to the field: only a ping sent once the program has the
    # text waits for the paste to be done.
    while not served.wait(0.01) and time.monotonic() - start_time < 120:
        pass
    if served.is_set() and session.ping(window, 120) is not None:
        return time.monotonic() - start_time
    return None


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
    program, window = start_timed(binary, session)
    clip = None
    try:
        left, top = session.origin(window)
        session.click(left + offset[0], top + offset[1])
        clip, served = offer(text_file)
        answer = paste(session, window, served)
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


def settle(session, window, seconds):
    """Pings for a while, so that the next key meets an idle program: the
    slowest answer then (work the key left for later), or None."""
    end, slowest = time.monotonic() + seconds, 0.0
    while time.monotonic() < end:
        wait = session.ping(window, KEY_TIMEOUT)
        if wait is None:
            return None
        slowest = max(slowest, wait)
        time.sleep(PING_EVERY)
    return slowest


def wait_until(condition, timeout):
    end = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.002)
    return True


def time_error_box(session, window, place, pid):
    """Clicks "Расчитать": seconds until the error box is on the screen and
    answers; then closes it with Escape (Enter if that did not)."""
    before = session.clients()
    sent = time.monotonic()
    session.click(*place)
    boxes = []

    def box_shown():
        boxes[:] = [w for w in session.clients() - before if session.viewable(w)]
        return boxes
    if not wait_until(box_shown, KEY_TIMEOUT):
        raise RuntimeError(f"no error box within {KEY_TIMEOUT} s of the click on {BUTTON!r}")
    box = boxes[0]
    answer = session.answered_after(box, sent, KEY_TIMEOUT, pid)
    for key in ["Escape", "Return"]:
        session.key(key)
        if wait_until(lambda: box not in session.clients() and not session.viewable(box), 10):
            break
    else:
        raise RuntimeError(f"the error box (window {box:#x}) stayed open after Escape and Enter")
    if session.ping(window, 10) is None:
        raise RuntimeError("the main window does not answer once the error box has closed")
    return answer


def run_keys(binary, text_file, places, expected):
    """One fresh program: the paste, each key, the click on "Расчитать", timed."""
    session = Session()
    program, window = start_timed(binary, session)
    clip = None
    try:
        left, top = session.origin(window)

        def at(name):
            return left + places[name][0], top + places[name][1]
        session.click(*at("formula"))
        time.sleep(0.3)
        session.click(*at("field"))
        clip, served = offer(text_file)
        figures = {"paste": paste(session, window, served)}
        memory = resident_bytes(program.pid)
        if figures["paste"] is None or settle(session, window, 1.0) is None:
            return figures, memory, None, False
        later = 0.0
        for column, key, modifier in KEYS:
            sent = time.monotonic()
            session.key(key, modifier)
            figures[column] = session.answered_after(window, sent, KEY_TIMEOUT, program.pid)
            slowest = settle(session, window, 0.5) if figures[column] is not None else None
            if slowest is None:
                return figures, memory, None, False
            later = max(later, slowest)
        figures[BUTTON] = time_error_box(session, window, at("button"), program.pid)
        session.click(*at("field"))   # the focus stayed on the button
        settle(session, window, 0.5)
        copied = copy_back(session, clip)
        return figures, memory, later, copied == expected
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


def spread_time(values):
    """Seconds as `spread` gives them, in ms below a second; "—" for a key
    not timed, "hung" when the program stopped answering."""
    if not values:
        return "—"
    if None in values:
        return "hung"
    values = sorted(values)
    middle = values[len(values) // 2]
    scale, unit, digits = (1000, "ms", 1) if middle < 1 else (1, "s", 2)
    shown = [f"{v * scale:.{digits}f}" for v in (middle, values[0], values[-1])]
    return f"{shown[0]} {unit} ({shown[1]}–{shown[2]})" if len(values) > 1 else f"{shown[0]} {unit}"


def text_file_of(text):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(text)
    return f.name


def measure_pastes(binary, offset, names, runs, watch):
    failed = False
    for name in names:
        text = TEXTS[name]()
        path = text_file_of(text)
        try:
            results = [run_once(binary, path, offset, watch) for _ in range(runs)]
        finally:
            os.unlink(path)
        answers = [r[0] if r[0] is not None else float("inf") for r in results]
        exact = sum(r[3] for r in results)
        print(f"{name} ({utf8_size(text)} bytes, {len(text.encode('utf-16-le')) // 2} UTF-16 units):")
        print(f"  paste to answer  {spread(answers, 's')}")
        print(f"  main thread busy {spread([r[1] for r in results], '%', 100)} of {watch:g} s")
        print(f"  slowest answer   {spread([r[2] for r in results], 's')}")
        print(f"  copied back      {exact} of {runs} exact")
        sys.stdout.flush()
        failed = failed or exact < runs or float("inf") in answers
    return failed


def measure_keys(binary, places, names, runs):
    print("| text | " + " | ".join(COLUMNS) + " |")
    print("| --- " * (len(COLUMNS) + 1) + "|")
    sys.stdout.flush()
    notes, failed = [], False
    for name in names:
        text = TEXTS[name]()
        # Backspace takes the digit away and Ctrl+Z puts it back.
        expected = (text + DIGIT).encode("utf-8")
        path = text_file_of(text)
        try:
            results = [run_keys(binary, path, places, expected) for _ in range(runs)]
        finally:
            os.unlink(path)
        cells = [spread_time([figures[c] for figures, _, _, _ in results if c in figures]) for c in COLUMNS]
        print(f"| {name} | " + " | ".join(cells) + " |")
        sys.stdout.flush()
        memory = [m for _, m, _, _ in results if m is not None]
        later = [w for _, _, w, _ in results if w is not None]
        exact = sum(r[3] for r in results)
        units = len(text.encode("utf-16-le")) // 2
        notes.append(f"{name}: {utf8_size(text)} bytes, {units} UTF-16 units; "
                     f"VmRSS after the paste {spread(memory, 'MB', 1 / 1e6) if memory else '?'}; "
                     f"slowest answer in the 0.5 s after a key {spread_time(later)}; "
                     f"text and digit copied back {exact} of {runs} exact")
        failed = failed or exact < runs
    print()
    for note in notes:
        print(note)
    return failed


def main():
    parser = argparse.ArgumentParser(description="Times the real program with hostile pasted texts.")
    parser.add_argument("binary")
    parser.add_argument("runs", nargs="?", type=int, default=3)
    parser.add_argument("--text", action="append", choices=list(TEXTS),
                        help="this text alone (again for more)")
    parser.add_argument("--watch", type=float, default=5.0, help="seconds watched after each paste")
    parser.add_argument("--keys", action="store_true",
                        help="time each key and the click on the button after the paste")
    parser.add_argument("--check", action="store_true", help="fail unless every paste came back exact")
    arguments = parser.parse_args()
    binary = os.path.realpath(arguments.binary)
    runs = arguments.runs
    places = locate_controls(binary, arguments.keys)
    print(f"{FIELD!r} found through AT-SPI at {places['field'][0]},{places['field'][1]} in its window")
    if arguments.keys:
        print(f"{BUTTON!r} at {places['button'][0]},{places['button'][1]}, "
              f"{FORMULA!r} at {places['formula'][0]},{places['formula'][1]}")
    print(f"{runs} runs each; the median, then the lowest and highest")
    if arguments.keys:
        failed = measure_keys(binary, places, arguments.text or KEYED, runs)
    else:
        failed = measure_pastes(binary, places["field"], arguments.text or PASTED, runs, arguments.watch)
    if arguments.check and failed:
        print("FAIL: a paste did not reach the field whole, or the program stopped answering")
        sys.exit(1)


if __name__ == "__main__":
    main()
