# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as an assistive technology meets it through AT-SPI: its
application in the registry, its windows, and controls found by role and
spoken name. Shared by the AT-SPI test and scripts/screenshots.sh.

As a command: accessible_tree.py PID centre ROLE NAME WIDTH prints the
screen point (x y, in X pixels) at the middle of the showing control, where
WIDTH is the X width of the program's main window."""

import sys
import time

import pyatspi

# Calls into the program that open a modal window do not return until it
# closes: they are made with this short timeout and not waited for.
SHORT_TIMEOUT_MS = 500


def wait_for(what, find, timeout=20.0):
    """The first true value of find() within timeout seconds, else an error."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except AssertionError:
            raise
        except Exception:  # the tree changes under us while a window opens
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise RuntimeError("not found in %.0f s: %s" % (timeout, what))
        time.sleep(0.05)


def application(pid, timeout=20.0):
    """The registry's application of the process pid."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for("the application of process %d" % pid, find, timeout)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, only_showing=True):
    """The controls under root with the role (pyatspi.ROLE_...) and, if
    given, the name; only those on the screen unless told."""
    return [a for a in descendants(root)
            if a.getRole() == role and (name is None or a.name == name)
            and (not only_showing or showing(a))]


def one(root, role, name=None, timeout=10.0):
    """The single showing control with the role and name, waited for."""
    def single():
        found = find(root, role, name)
        if len(found) > 1:
            raise AssertionError("%d controls named %r" % (len(found), name))
        return found[0] if found else None
    return wait_for("%s %r" % (role, name), single, timeout)


def window(app, name, timeout=10.0):
    """The program's showing top-level window with the caption name."""
    def find_window():
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and top.name == name and showing(top):
                return top
        return None
    return wait_for("the window %r" % name, find_window, timeout)


def gone(app, name, timeout=10.0):
    """Waits until no showing top-level window has the caption name."""
    def closed():
        return all(not (top is not None and top.name == name and showing(top))
                   for top in (app.getChildAtIndex(i) for i in range(app.childCount)))
    wait_for("the window %r to close" % name, closed, timeout)


def act(accessible, *names, wait=True):
    """Does the first of the named actions that the control offers. With
    wait=False the call returns at once for an action that opens a modal
    window (its reply comes only when that window closes)."""
    action = accessible.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            index = offered.index(name)
            break
    else:
        raise AssertionError("%r offers %s, not %s" % (accessible.name, offered, names))
    if wait:
        action.doAction(index)
        return
    pyatspi.setTimeout(SHORT_TIMEOUT_MS, SHORT_TIMEOUT_MS)
    try:
        action.doAction(index)
    except Exception as timeout:  # GLib's timeout: the modal loop holds the reply
        if "imeout" not in str(timeout) and "NoReply" not in str(timeout):
            raise
    finally:
        pyatspi.setTimeout(800, 15000)


def text(accessible):
    return accessible.queryText().getText(0, -1)


def centre(accessible, ratio=1.0):
    """The middle of the control on the screen, in X pixels when Qt's
    logical pixels are ratio of them each."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (round((extents.x + extents.width / 2) * ratio), round((extents.y + extents.height / 2) * ratio))


def ratio_of(app, x_width):
    """X pixels per logical pixel: Qt reports extents in its logical pixels,
    the main window (the widest frame) is x_width X pixels wide."""
    widths = [app.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
              for i in range(app.childCount)]
    widest = max([w for w in widths if w > 0], default=0)
    return x_width / widest if widest else 1.0


if __name__ == "__main__":
    if len(sys.argv) != 6 or sys.argv[2] != "centre":
        sys.exit("usage: accessible_tree.py PID centre ROLE NAME WIDTH")
    app = application(int(sys.argv[1]))
    role = getattr(pyatspi, "ROLE_" + sys.argv[3].upper())
    print(*centre(one(app, role, sys.argv[4]), ratio_of(app, int(sys.argv[5]))))
