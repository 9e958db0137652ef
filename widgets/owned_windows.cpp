// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/owned_windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

bool WasMinimized(QEvent* event) {
    return event->type() == QEvent::WindowStateChange &&
           (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized);
}

void Restore(QWidget* window) {
    // Qt may count a window as restored that the window manager still keeps
    // minimized; asking for both states in turn makes the request reach it.
    if (!window->isMinimized() && window->windowHandle() && !window->windowHandle()->isExposed()) {
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

}  // namespace

TOwnedWindows::TOwnedWindows(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool TOwnedWindows::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
        // A window manager restores a minimized window by mapping it again.
        // Exposures while it is still up (the modal window uncovering it)
        // do not count: only those after it has been unmapped.
        auto* handle = qobject_cast<QWindow*>(watched);
        if (handle == nullptr) return false;
        bool back = false;
        for (Along& along : minimizedAlong_) {
            if (!along.window || along.window->windowHandle() != handle) continue;
            if (!handle->isExposed()) along.unmapped = true;
            back = handle->isExposed() && along.unmapped;
        }
        if (back) Returned();
        return false;
    }
    if (type != QEvent::WindowStateChange && type != QEvent::WindowActivate) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    QWidget* modal = QApplication::activeModalWidget();
    if (window == nullptr || !window->isWindow() || modal == nullptr) return false;

    if (window == modal) {
        if (type != QEvent::WindowStateChange) return false;
        if (modal->isMinimized()) {
            MinimizeBlockedWindows(modal);
        } else if (WasMinimized(event)) {
            Returned();  // restored by itself: the others come too
        }
        return false;
    }
    // A blocked window was restored, or activated (from a taskbar or a
    // pager): the others come back, and the modal window takes the top.
    const bool restored = type == QEvent::WindowStateChange && !window->isMinimized() && WasMinimized(event);
    if (restored || type == QEvent::WindowActivate) Returned();
    return false;
}

void TOwnedWindows::MinimizeBlockedWindows(QWidget* modal) {
    minimizedModal_ = modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == modal || !window->isVisible() || window->isMinimized()) continue;
        if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) continue;
        minimizedAlong_.push_back({window, false});
        window->showMinimized();
    }
}

void TOwnedWindows::Returned() {
    const std::vector<Along> windows = std::exchange(minimizedAlong_, {});
    for (const Along& along : windows) {
        if (along.window && along.window->isMinimized()) Restore(along.window);
    }
    // Queued, so that the window system has dealt with the other windows
    // first and the modal window ends up above them.
    const QPointer<QWidget> minimized = std::exchange(minimizedModal_, nullptr);
    QTimer::singleShot(0, this, [minimized, modal = QPointer<QWidget>(QApplication::activeModalWidget())] {
        if (!modal || modal != QApplication::activeModalWidget()) return;
        if (modal == minimized) Restore(modal);
        modal->raise();
        modal->activateWindow();
    });
}
