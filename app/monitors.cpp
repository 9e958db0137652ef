// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/monitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <limits>

namespace {

// Widened to 64 bits before multiplying; an empty intersection counts as 0.
qint64 Area(const QRect& r) { return r.isValid() ? qint64(r.width()) * r.height() : 0; }

// Distance between two rectangles that do not meet, squared.
qint64 Gap(const QRect& a, const QRect& b) {
    // At most one of the two differences is positive; where the spans overlap on this axis, 0
    // wins. QRect's right() is the last pixel inside, so monitors side by side are 1 apart.
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QScreen* MonitorOf(const QRect& frame) {
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    qint64 bestGap = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect monitor = screen->geometry();
        const qint64 area = Area(monitor.intersected(frame));
        const qint64 gap = area > 0 ? 0 : Gap(monitor, frame);
        // Any overlap beats any distance, and gaps are compared only until an overlap is found.
        // Both tests are strict, so on a tie the earlier screen stays.
        if (area > bestArea || (bestArea == 0 && area == 0 && gap < bestGap)) {
            best = screen;
            bestArea = area;
            bestGap = gap;
        }
    }
    return best;
}

QPoint PlaceOnMonitorOf(const QRect& frame, const QRect& active) {
    QScreen* own = MonitorOf(frame);
    QScreen* target = MonitorOf(active);
    if (own == nullptr || target == nullptr || own == target) return frame.topLeft();
    const QRect monitor = target->geometry();
    QPoint place = monitor.topLeft() + (frame.topLeft() - own->geometry().topLeft());
    // On a monitor at x 1920, 1280 wide, a frame 600 wide with offset 800 would start at 2720; the
    // limit 1920 + 1280 - 600 moves it to 2600.
    place.setX(std::min(place.x(), monitor.x() + monitor.width() - frame.width()));
    place.setY(std::min(place.y(), monitor.y() + monitor.height() - frame.height()));
    return place;
}
