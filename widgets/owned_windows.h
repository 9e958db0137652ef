// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a modal window and the windows it blocks together, as owned windows
// behave on the desktop the program was designed for: minimizing the modal
// window minimizes the others with it, and restoring or activating one of
// them brings the modal window back, on top and active.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class TOwnedWindows : public QObject {
    Q_OBJECT

public:
    // Watches every window of the application from now on.
    explicit TOwnedWindows(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MinimizeBlockedWindows(QWidget* modal);
    // A window minimized along came back: so do the others, and the modal
    // window comes back on top, active.
    void Returned();

    struct Along {
        QPointer<QWidget> window;
        bool unmapped;  // the window system has taken it off the screen
    };
    std::vector<Along> minimizedAlong_;
    QPointer<QWidget> minimizedModal_;
};
