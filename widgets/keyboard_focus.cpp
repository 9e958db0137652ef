// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/keyboard_focus.h"

#include <QEvent>
#include <QWidget>

// Notes the first key press in a window, so that styles which wait for keyboard use begin to show
// the focus; the event itself always goes on to its receiver.
TKeyboardFocusShown::TKeyboardFocusShown(QObject* parent) : QObject(parent) {}

bool TKeyboardFocusShown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window->testAttribute(Qt::WA_KeyboardFocusChange)) return false;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // Already painted without its mark, so it must be painted again.
    if (QWidget* focus = window->focusWidget()) focus->update();
    return false;
}
