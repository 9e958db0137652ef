// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Monitors as the windows see them: the one a window lies on, and where a
// window goes to stand on another window's monitor.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

// The monitor that holds the larger part of the rectangle, else the nearest.
QScreen* MonitorOf(const QRect& frame);

// Where the outer frame `frame` goes when the active window's frame `active`
// lies on another monitor: the same offset from the top-left corner of the
// active window's monitor, then left and up just far enough for its right
// and bottom edges to lie on it. Otherwise its own place.
QPoint PlaceOnMonitorOf(const QRect& frame, const QRect& active);
