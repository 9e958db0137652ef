// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a top-level form opens for the first time: its outer frame at the
// place it was moved to before, under any style and window manager; on a
// scaled screen pulled onto its monitor (ReachablePlace()).
#pragma once

#include <QObject>

class QWidget;
class QWindow;

// Watches the form's first showing; owned by the form, gone after it.
class TOpeningPlace : public QObject {
public:
    explicit TOpeningPlace(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The place for an outer frame of the form's size as it stands now.
    QPoint Place() const;

    QWidget* form_;
    QWindow* window_ = nullptr;
};
