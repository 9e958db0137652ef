// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/information_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "widgets/windows/activation_keeper.h"
#include "widgets/look/form_layout.h"
#include "widgets/windows/owned_windows.h"
#include "widgets/windows/monitor_placement.h"

Qt::WindowFlags InformationWindowFlags(const QString& platform) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    if (platform == QLatin1String("wayland")) flags &= ~Qt::WindowMinimizeButtonHint;
    return flags;
}

TInformationWindow::TInformationWindow(QWidget* parent)
    : QDialog(parent, InformationWindowFlags(QGuiApplication::platformName())) {
    new TOwnedWindows(this);
}

int TInformationWindow::ShowModal() {
    TActivationKeeper keeper;
    if (!shownBefore_) {
        PlaceAtDesignedPosition(this);
        shownBefore_ = true;
    }
    FollowActiveWindowsMonitor();
    setWindowModality(Qt::ApplicationModal);
    setResult(0);
    activeAtEnd_ = false;
    int result = exec();
    // The loop also ends when the application quits, leaving the window up
    // with no result: that ends the showing as a cancel.
    if (isVisible()) {
        RememberEnd();
        hide();
    }
    if (result == 0) result = mrCancel;
    // Another program activated meanwhile keeps the activation.
    if (!activeAtEnd_) keeper.Forget();
    return result;
}

void TInformationWindow::FollowActiveWindowsMonitor() {
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr) return;
    const QRect frame = geometry().marginsAdded(frame_);
    const QPoint place = PlaceOnMonitorOf(frame, active->frameGeometry());
    if (place == frame.topLeft()) return;
    if (testAttribute(Qt::WA_WState_Created)) {
        // Qt places a hidden window that has been shown before by its client
        // area, so the frame is added here.
        setGeometry(QRect(place + QPoint(frame_.left(), frame_.top()), size()));
    } else {
        move(place);  // the outer frame's place, before the first showing
    }
}

void TInformationWindow::RememberEnd() {
    activeAtEnd_ = isActiveWindow();
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // Qt may not have read a new frame yet; the last one known stands in.
    if (!frame.isNull()) frame_ = frame;
}

void TInformationWindow::done(int result) {
    // Hiding hands the activation on, so it is read before.
    if (isVisible()) RememberEnd();
    QDialog::done(result);
}

void TInformationWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes nothing here: no button of these windows is a cancel
    // button. Everything else (Enter on the focused button) works as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
