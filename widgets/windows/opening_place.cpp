// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/opening_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "widgets/windows/monitor_placement.h"

TOpeningPlace::TOpeningPlace(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

QPoint TOpeningPlace::Place() const {
    const QRect frame = form_->frameGeometry();
    const QScreen* monitor = MonitorOf(frame);
    if (monitor == nullptr) return frame.topLeft();
    return ReachablePlace(monitor->availableGeometry(), frame, monitor->devicePixelRatio());
}

bool TOpeningPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && event->type() == QEvent::Show && window_ == nullptr) {
        window_ = form_->windowHandle();
        if (window_ != nullptr) window_->installEventFilter(this);
        form_->removeEventFilter(this);
        return false;
    }
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
        // Qt places a window moved before its creation by its outer frame,
        // but a resize before it is mapped (a style's bigger tabs) turns that
        // into the client area's place. The frame's place is asked again.
        window_->setFramePosition(Place());
    } else if (event->type() == QEvent::Expose && window_->isExposed()) {
        // Only now does a window manager's frame have its size.
        const QPoint place = Place();
        if (place != form_->frameGeometry().topLeft()) window_->setFramePosition(place);
        window_->removeEventFilter(this);
        deleteLater();
    }
    return false;
}
