// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Message windows open at the centre of the monitor of the window that was
// active when they were made, measured by their outer frame.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// The monitor of the window that is active now, else the primary one.
QScreen* ActiveMonitor();

// Centres `dialog` now and again whenever its outer size changes: a window
// manager adds its frame only after the window is shown. Moves by the user
// keep the size and are left alone. Owned by the dialog.
class TCentredOnActiveMonitor : public QObject {
public:
    explicit TCentredOnActiveMonitor(QWidget* dialog);

    // The monitor's whole area, as it was when the dialog was made.
    QRect Area() const { return area_; }

    // Centres the dialog by its outer size as it stands; call once its
    // contents have their size, so that it is created in its place.
    void Centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* dialog_;
    QRect area_;
    QSize centredFor_;  // the outer size the dialog was last centred by
};
