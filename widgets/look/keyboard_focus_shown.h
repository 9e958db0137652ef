// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus shown from the first key press on, and at once in a
// window that the keyboard opened.
#pragma once

#include <QObject>

// Qt's styles draw the focus only in a window where the focus has moved by
// Tab (Qt::WA_KeyboardFocusChange): at start, or after the arrows switched
// tabs, no control showed it. Installed on the application object, this
// marks the window of every key press, so that its focus shows at once.
// A window that appears after a key press (About opened by F10 and Enter)
// is marked as it appears and as the focus enters it; one opened by a click
// is not, and shows its focus from its first key press, as Qt's styles do.
class TKeyboardFocusShown : public QObject {
    Q_OBJECT

public:
    explicit TKeyboardFocusShown(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the last press, of a key or a mouse button, was a key's.
    bool keyboardLast_ = false;
};
