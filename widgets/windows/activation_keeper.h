// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Remembers the active window and its focused control while a modal window
// is open, and gives both back when it closes.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Makes the window the one Qt counts as active, whatever the platform last
// said. Qt 6.5 deprecated the call for QWidget::activateWindow(), which asks
// the platform and so cannot reach Qt here, and gave it no public
// replacement: it stays until Qt 7 removes it.
inline void TellQtTheActiveWindow(QWidget* window) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

class TActivationKeeper {
public:
    TActivationKeeper()
        : window_(QApplication::activeWindow()), focus_(window_ ? window_->focusWidget() : nullptr) {}

    ~TActivationKeeper() {
        if (!window_ || !window_->isVisible()) return;
        window_->activateWindow();
        // The platform's own activation may never come when it still counts
        // the window as focused, so Qt is told directly as well.
        TellQtTheActiveWindow(window_);
        if (focus_ && focus_->isVisible()) focus_->setFocus(Qt::ActiveWindowFocusReason);
    }

    // Gives nothing back: the user has moved on to another window meanwhile.
    void Forget() { window_ = nullptr; }

    TActivationKeeper(const TActivationKeeper&) = delete;
    TActivationKeeper& operator=(const TActivationKeeper&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};
