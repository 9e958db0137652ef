// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/centring.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// Fixes the target area once, when the centring object is made, then follows the dialog's events
// and centres again whenever the outer size differs from the one last used. The events come from
// the dialog itself and, once it is shown, from its native window.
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
    const QSize outer = dialog_->frameGeometry().size();
    // Recorded before the move, so that a Move event raised by it finds the size unchanged and
    // does not centre again.
    centredFor_ = outer;
    // A 400 by 200 dialog on a 1024 by 768 area goes to offset (312, 284); a dialog larger than
    // the area starts at its top-left corner.
    dialog_->move(area_.x() + std::max(0, (area_.width() - outer.width()) / 2),
                  area_.y() + std::max(0, (area_.height() - outer.height()) / 2));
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
