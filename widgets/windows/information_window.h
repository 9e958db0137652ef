// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal showing of the information windows and their close request.
#pragma once

#include <QDialog>
#include <QMargins>

// Result of every way of closing an information window.
inline constexpr int mrCancel = 2;

// The window's frame: a resizable window with a system menu, minimize and
// maximize boxes. Under Wayland (platform "wayland") no minimize box: the
// program cannot bring a window back that the compositor has sent away,
// and this one holds every other window of the program until it closes.
Qt::WindowFlags InformationWindowFlags(const QString& platform);

// An information window: hidden until shown modally, hidden (never destroyed)
// by every close request, which gives mrCancel. Escape does not close it.
class TInformationWindow : public QDialog {
    Q_OBJECT

public:
    // Framed as InformationWindowFlags() gives for the running platform.
    // Kept together with the window that opens it (TOwnedWindows).
    explicit TInformationWindow(QWidget* parent = nullptr);

    // Disables every other window, shows this one at its current place and
    // size, runs until a close request and returns the modal result.
    int ShowModal();

    // The "Закрыть" button, the close box, Alt+F4 and the system menu's close.
    void CloseRequest() { done(mrCancel); }

    void reject() override { CloseRequest(); }
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowActiveWindowsMonitor();
    // Called while still shown: whether it is active, and its frame.
    void RememberEnd();

    bool shownBefore_ = false;
    bool activeAtEnd_ = false;
    // The frame around the client area when last shown; hidden, the window
    // system no longer reports it.
    QMargins frame_;
};
