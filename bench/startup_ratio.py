# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the program's start-up costs against a bare Qt Widgets window.

Runs inside one X session with a window manager (startup_ratio.sh sets it
up). Starts the program and the bare window by turns, each with no locale
and without the caller's session bus, as CI starts the program, and measures
per run, from the exec until the window is mapped: the wall time, the CPU
time of the whole process, its resident memory; and the wall and CPU time
until its first drawing reaches the window (DAMAGE). Prints the medians
(with the lowest and highest) and the ratios program / bare. A first start
of each, not counted, fills the caches and has D-Bus start the display's
session bus, which every later start then finds.
"""
import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from Xlib import X, display
from Xlib.error import XError
from Xlib.ext import damage

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 20


def designed_client_size():
    """The main window's designed size, from its form: the bare window's."""
    form = ElementTree.parse(os.path.join(HERE, "..", "forms", "main_window.ui"))
    rect = form.find("./widget/property[@name='geometry']/rect")
    return f"{rect.findtext('width')}x{rect.findtext('height')}"


def cpu_seconds(pid):
    """CPU time of the whole process so far, threads that ended included.

    The kernel's CPU clock of another process, as clock_getcpuclockid()
    makes it (Python has no wrapper): nanoseconds, not /proc's 10 ms ticks.
    """
    return time.clock_gettime(((~pid) << 3) | 2)


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Session:
    def __init__(self):
        self.d = display.Display()
        # Windows come and go while they are watched: errors about them are
        # expected (an input-only window takes no damage, a gone one none).
        self.d.set_error_handler(lambda error, request: None)
        if not self.d.has_extension(damage.extname):
            raise SystemExit("the X server has no DAMAGE extension")
        self.d.damage_query_version()
        self.damage_event = self.d.extension_event.DamageNotify
        self.root = self.d.screen().root
        # New top-level windows announce themselves to the root window.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.d.sync()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

    def pid_of(self, window):
        try:
            value = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        except XError:
            return None
        return int(value.value[0]) if value is not None and len(value.value) else None

    def watch(self, window):
        """Asks for the window's map and for its drawing."""
        try:
            window.change_attributes(event_mask=X.StructureNotifyMask)
            level = damage.DamageReportNonEmpty
            self.damages[window.id] = window.damage_create(level)
            return window.get_attributes().map_state == X.IsViewable
        except XError:
            return False

    def run(self, command, environment):
        """One start: the figures at the map and at the first drawing."""
        self.drain()
        self.damages = {}
        start = time.monotonic()
        child = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        figures = {}
        mapped = None
        deadline = start + TIMEOUT
        try:
            while "paint_wall" not in figures:
                if not self.d.pending_events():
                    left = deadline - time.monotonic()
                    if left <= 0 or child.poll() is not None:
                        raise RuntimeError(f"{command[0]}: no window drawn within {TIMEOUT} s")
                    select.select([self.d.fileno()], [], [], min(left, 0.5))
                    continue
                event = self.d.next_event()
                now = time.monotonic()
                window = None
                if event.type == X.CreateNotify and event.parent == self.root:
                    # Mapped already (the watch came late): counted from now.
                    if self.watch(event.window):
                        window = event.window
                elif event.type == X.MapNotify and event.window == event.event:
                    window = event.window
                elif event.type == self.damage_event and mapped is not None and event.drawable.id == mapped:
                    # Frozen while it is read, as at the map.
                    os.kill(child.pid, signal.SIGSTOP)
                    figures["paint_cpu"] = cpu_seconds(child.pid)
                    figures["paint_wall"] = now - start
                    continue
                if window is None or mapped is not None:
                    continue
                # Frozen while it is read: the figures of the moment of the map.
                os.kill(child.pid, signal.SIGSTOP)
                if self.pid_of(window) != child.pid:
                    os.kill(child.pid, signal.SIGCONT)
                    continue
                mapped = window.id
                figures["map_wall"] = now - start
                figures["map_cpu"] = cpu_seconds(child.pid)
                figures["map_rss"] = rss_mib(child.pid)
                os.kill(child.pid, signal.SIGCONT)
        finally:
            child.kill()
            child.wait()
            for did in self.damages.values():
                try:
                    self.d.damage_destroy(did)
                except XError:
                    pass
            self.d.sync()
        return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "..", "build", "app", "ventar"))
    parser.add_argument("bare", nargs="?", default=os.path.join(HERE, "..", "build", "bench", "bare_window"))
    parser.add_argument("--runs", type=int, default=20, help="starts of each (20)")
    options = parser.parse_args()

    # No locale and not the caller's session bus; Qt picks X.
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith("LC_")
                   and key not in ("LANG", "LANGUAGE", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
    commands = {"program": [os.path.realpath(options.program)],
                "bare": [os.path.realpath(options.bare), designed_client_size()]}
    session = Session()
    for command in commands.values():  # the first starts, not counted
        session.run(command, environment)
    results = {name: [] for name in commands}
    for index in range(options.runs):
        # Alternating which goes first evens out a machine that slowly warms up.
        order = ["program", "bare"] if index % 2 == 0 else ["bare", "program"]
        for name in order:
            results[name].append(session.run(commands[name], environment))
            time.sleep(0.05)

    rows = [("map_cpu", "CPU to the map", 1000, "ms"), ("map_wall", "wall to the map", 1000, "ms"),
            ("map_rss", "RSS at the map", 1, "MiB"), ("paint_cpu", "CPU to the first drawing", 1000, "ms"),
            ("paint_wall", "wall to the first drawing", 1000, "ms")]
    print(f"{options.runs} starts each, interleaved; median (lowest-highest)")
    print(f"{'':28}{'program':>24}{'bare window':>24}{'ratio':>8}")
    for key, label, scale, unit in rows:
        cells = []
        for name in commands:
            values = [run[key] * scale for run in results[name]]
            cells.append((statistics.median(values), min(values), max(values)))
        text = [f"{m:.1f} ({lo:.1f}-{hi:.1f}) {unit}" for m, lo, hi in cells]
        print(f"{label:28}{text[0]:>24}{text[1]:>24}{cells[0][0] / cells[1][0]:>7.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
