// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar reached without the mouse.
#pragma once

class QMenuBar;

// F10 in the bar's window opens the bar's first menu, its title highlighted,
// as on GNOME; the arrows then choose, Enter runs, and Escape closes the
// menu, then leaves the bar. A tap of Alt (press and release, nothing
// between) highlights the first title, as on Windows and KDE: that is Qt's
// own keyboard mode, which the form style switches on for every style.
void OpenMenuBarWithF10(QMenuBar* bar);
