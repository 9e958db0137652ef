// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows open: on which monitor, and where on it. The decisions are
// plain functions of rectangles; the rest reads the monitors from Qt and
// applies them.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// ---- Decisions --------------------------------------------------------------

// Index of the monitor that holds the larger part of `frame`, else of the
// nearest one; -1 when there is none.
qsizetype MonitorIndexOf(const QList<QRect>& monitors, const QRect& frame);

// Where the outer frame `frame` goes when the active window's frame `active`
// lies on another monitor: the same offset from the top-left corner of the
// active window's monitor, then left and up just far enough for its right
// and bottom edges to lie on it. Otherwise its own place.
QPoint PlaceOnMonitorOf(const QList<QRect>& monitors, const QRect& frame, const QRect& active);

// Where the outer frame `frame` opens on a monitor whose available area is
// `monitor` and whose device pixels are `ratio` times its logical ones: its
// own place at a ratio of 1 (or one that is no finite number); on a scaled
// monitor, left and up just far enough for its right and bottom edges to lie
// on the monitor, one pixel more at a fractional ratio (where Qt may round
// the frame's size down), never left of or above it, so that every control
// can be reached.
QPoint ReachablePlace(const QRect& monitor, const QRect& frame, qreal ratio);

// At a fractional ratio Qt asks the window manager to size a window in
// steps of one logical pixel rounded to device pixels (two at 1.5), and the
// manager rounds a size down to a whole step: the logical length to ask for
// so that at least `needed` remains. `needed` itself at a whole ratio.
int LengthKeptInResizeSteps(int needed, qreal ratio);

// The top-left corner of an outer frame of size `outer` centred on `area`,
// never left of or above it.
QPoint CentredPlace(const QRect& area, const QSize& outer);

// ---- On the screens Qt knows ------------------------------------------------

// The monitor that holds the larger part of the rectangle, else the nearest.
QScreen* MonitorOf(const QRect& frame);

// PlaceOnMonitorOf() over the monitors of the screen.
QPoint PlaceOnMonitorOf(const QRect& frame, const QRect& active);

// Centres `dialog` now and again whenever its outer size changes: a window
// manager adds its frame only after the window is shown. Moves by the user
// keep the size and are left alone. Owned by the dialog.
class TCentredOnActiveMonitor : public QObject {
public:
    explicit TCentredOnActiveMonitor(QWidget* dialog);

    // The monitor's whole area, as it was when the dialog was made.
    QRect Area() const { return area_; }

    // Centres the dialog by its outer size as it stands; call once its
    // contents have their size, so that it is created in its place.
    void Centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* dialog_;
    QRect area_;
    QSize centredFor_;  // the outer size the dialog was last centred by
};
