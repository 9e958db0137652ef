// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace {

// Chooses the monitor for a window and the place on it. The geometry works on plain rectangles,
// with MonitorIndexOf deciding which monitor a frame belongs to; thin wrappers feed it the
// application's current screens. TCentredOnActiveMonitor settles its monitor once, at
// construction, then centres the dialog again from its event filter whenever the frame's size
// differs from the one last centred for.
qint64 Area(const QRect& r) { return r.isValid() ? qint64(r.width()) * r.height() : 0; }

// Distance between two rectangles that do not meet, squared.
qint64 Gap(const QRect& a, const QRect& b) {
    // An axis on which the rectangles overlap adds 0. QRect's right edge is its last pixel, so x 0
    // to 99 against a left edge of 150 gives 51. The square is enough for comparing.
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

QList<QRect> Monitors() {
    QList<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) monitors.append(screen->geometry());
    return monitors;
}

}  // namespace

qsizetype MonitorIndexOf(const QList<QRect>& monitors, const QRect& frame) {
    qsizetype best = monitors.isEmpty() ? -1 : 0;
    qint64 bestArea = 0;
    qint64 bestGap = std::numeric_limits<qint64>::max();
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const qint64 area = Area(monitors[i].intersected(frame));
        const qint64 gap = area > 0 ? 0 : Gap(monitors[i], frame);
        // The largest overlap wins; the gap decides only while no monitor overlaps the frame. With
        // two monitors 1920 wide side by side, a frame 400 wide at x 1800 covers 120 pixels of the
        // first and 280 of the second, so index 1 is chosen. Ties keep the earlier monitor.
        if (area > bestArea || (bestArea == 0 && area == 0 && gap < bestGap)) {
            best = i;
            bestArea = area;
            bestGap = gap;
        }
    }
    return best;
}

QPoint PlaceOnMonitorOf(const QList<QRect>& monitors, const QRect& frame, const QRect& active) {
    const qsizetype own = MonitorIndexOf(monitors, frame);
    const qsizetype target = MonitorIndexOf(monitors, active);
    if (own < 0 || target < 0 || own == target) return frame.topLeft();
    const QRect monitor = monitors[target];
    // The frame keeps its offset from the monitor's corner, limited at the right and bottom: an
    // offset of 1500 becomes 880 for a frame 400 wide on a monitor 1280 wide.
    QPoint place = monitor.topLeft() + (frame.topLeft() - monitors[own].topLeft());
    place.setX(std::min(place.x(), monitor.x() + monitor.width() - frame.width()));
    place.setY(std::min(place.y(), monitor.y() + monitor.height() - frame.height()));
    return place;
}

QPoint ReachablePlace(const QRect& monitor, const QRect& frame, qreal ratio) {
    if (ratio <= 1 || !monitor.isValid()) return frame.topLeft();
    // The outer max lets the top left corner win when the frame is too large: 1000 high on a
    // monitor 800 high at y 0 gives -200 from the min, then 0.
    return {std::max(monitor.x(), std::min(frame.x(), monitor.x() + monitor.width() - frame.width())),
            std::max(monitor.y(), std::min(frame.y(), monitor.y() + monitor.height() - frame.height()))};
}

QPoint CentredPlace(const QRect& area, const QSize& outer) {
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

QScreen* MonitorOf(const QRect& frame) {
    const qsizetype index = MonitorIndexOf(Monitors(), frame);
    return index < 0 ? QGuiApplication::primaryScreen() : QGuiApplication::screens().at(index);
}

QPoint PlaceOnMonitorOf(const QRect& frame, const QRect& active) {
    return PlaceOnMonitorOf(Monitors(), frame, active);
}

QScreen* ActiveMonitor() {
    if (QWidget* active = QApplication::activeWindow()) {
        if (QScreen* screen = active->screen()) return screen;
    }
    return QGuiApplication::primaryScreen();
}

TCentredOnActiveMonitor::TCentredOnActiveMonitor(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
    const QScreen* monitor = ActiveMonitor();
    area_ = monitor ? monitor->geometry() : QRect(0, 0, 1024, 768);
    dialog->installEventFilter(this);
}

void TCentredOnActiveMonitor::Centre() {
    // Stored before the move, because the Move event comes back to the filter, which must find the
    // size already dealt with or it would centre again.
    centredFor_ = dialog_->frameGeometry().size();
    dialog_->move(CentredPlace(area_, centredFor_));
}

bool TCentredOnActiveMonitor::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = dialog_->windowHandle();
    if (watched == dialog_ && event->type() == QEvent::Show && handle) {
        // The frame may come without any move or resize of the client: the
        // window manager maps it framed, and the exposure tells.
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
    const bool revealing =
        (watched == dialog_ &&
         (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)) ||
        (watched == handle && handle != nullptr && event->type() == QEvent::Expose);
    // Only a changed frame size centres the dialog, so one that the user drags elsewhere stays
    // there.
    if (revealing && dialog_->frameGeometry().size() != centredFor_) Centre();
    return false;
}
