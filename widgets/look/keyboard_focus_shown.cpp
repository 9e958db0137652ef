// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/look/keyboard_focus_shown.h"

#include <QEvent>
#include <QWidget>

namespace {

void ShowFocusIn(QWidget* window, bool shown) {
    if (window->testAttribute(Qt::WA_KeyboardFocusChange) == shown) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    if (QWidget* focus = window->focusWidget()) focus->update();
}

}  // namespace

TKeyboardFocusShown::TKeyboardFocusShown(QObject* parent) : QObject(parent) {}

bool TKeyboardFocusShown::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboardLast_ = true;
        ShowFocusIn(widget->window(), true);
        break;
    case QEvent::FocusIn:
        // From Qt 6.11 every focus change but Tab's and a shortcut's takes
        // the mark off the window, also the one into a window that the keys
        // opened; while the keyboard is in use, it goes back on.
        if (keyboardLast_) ShowFocusIn(widget->window(), true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: keyboardLast_ = false; break;
    case QEvent::Show:
        // A window shown again (About, Help) keeps the mark of its last
        // showing unless told: a click opens it unmarked.
        if (widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip) {
            ShowFocusIn(widget, keyboardLast_);
        }
        break;
    default: break;
    }
    return false;
}
