// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/monitor_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A platform may report any rectangle, even one spanning every int (a
// non-finite scale does that): sizes and sums are taken in 64 bits and only
// the final place is brought back into the range of an int.
qint64 Width(const QRect& r) { return qint64(r.right()) - r.left() + 1; }
qint64 Height(const QRect& r) { return qint64(r.bottom()) - r.top() + 1; }

int ToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QPoint Point(qint64 x, qint64 y) { return {ToInt(x), ToInt(y)}; }

// Areas and squared distances exceed 64 bits in the extreme; a double keeps
// every value a real screen has exactly.
double Area(const QRect& r) { return r.isValid() ? double(Width(r)) * double(Height(r)) : 0; }

// Distance between two rectangles that do not meet, squared.
double Gap(const QRect& a, const QRect& b) {
    const double dx = double(std::max({qint64(0), qint64(b.left()) - a.right(), qint64(a.left()) - b.right()}));
    const double dy = double(std::max({qint64(0), qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()}));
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
    double bestArea = 0;
    double bestGap = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const double area = Area(monitors[i].intersected(frame));
        const double gap = area > 0 ? 0 : Gap(monitors[i], frame);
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
    const QRect& monitor = monitors[target];
    const qint64 x = qint64(monitor.x()) + frame.x() - monitors[own].x();
    const qint64 y = qint64(monitor.y()) + frame.y() - monitors[own].y();
    return Point(std::min(x, monitor.x() + Width(monitor) - Width(frame)),
                 std::min(y, monitor.y() + Height(monitor) - Height(frame)));
}

QPoint ReachablePlace(const QRect& monitor, const QRect& frame, qreal ratio) {
    if (!(ratio > 1) || !std::isfinite(ratio) || !monitor.isValid()) return frame.topLeft();
    // At a fractional ratio Qt rounds the frame's logical size, which may
    // then come out one device pixel short.
    const qint64 slack = ratio == std::round(ratio) ? 0 : 1;
    const qint64 right = monitor.x() + Width(monitor) - Width(frame) - slack;
    const qint64 bottom = monitor.y() + Height(monitor) - Height(frame) - slack;
    return Point(std::max(qint64(monitor.x()), std::min(qint64(frame.x()), right)),
                 std::max(qint64(monitor.y()), std::min(qint64(frame.y()), bottom)));
}

int LengthKeptInResizeSteps(int needed, qreal ratio) {
    if (!std::isfinite(ratio) || ratio <= 1 || ratio == std::floor(ratio)) return needed;
    const long long step = std::llround(ratio);  // device pixels, as Qt rounds one logical pixel
    // At most a step is lost, which a logical pixel or two more make up.
    for (long long asked = needed; asked <= static_cast<long long>(needed) + 3; ++asked) {
        const long long device = std::llround(static_cast<double>(asked) * ratio);
        const long long kept = device - device % step;
        if (std::llround(static_cast<double>(kept) / ratio) >= needed) {
            return static_cast<int>(std::min<long long>(asked, std::numeric_limits<int>::max()));
        }
    }
    return needed;
}

QPoint CentredPlace(const QRect& area, const QSize& outer) {
    return Point(area.x() + std::max(qint64(0), (Width(area) - outer.width()) / 2),
                 area.y() + std::max(qint64(0), (Height(area) - outer.height()) / 2));
}

QScreen* MonitorOf(const QRect& frame) {
    const qsizetype index = MonitorIndexOf(Monitors(), frame);
    return index < 0 ? QGuiApplication::primaryScreen() : QGuiApplication::screens().at(index);
}

QPoint PlaceOnMonitorOf(const QRect& frame, const QRect& active) {
    return PlaceOnMonitorOf(Monitors(), frame, active);
}

namespace {

// The monitor of the window that is active now, else the primary one.
QScreen* ActiveMonitor() {
    if (QWidget* active = QApplication::activeWindow()) {
        if (QScreen* screen = active->screen()) return screen;
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

TCentredOnActiveMonitor::TCentredOnActiveMonitor(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
    const QScreen* monitor = ActiveMonitor();
    area_ = monitor ? monitor->geometry() : QRect(0, 0, 1024, 768);
    dialog->installEventFilter(this);
}

void TCentredOnActiveMonitor::Centre() {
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
    if (revealing && dialog_->frameGeometry().size() != centredFor_) Centre();
    return false;
}
