// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/controls/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

// Room for the focus frame around the text, which fills the label otherwise.
TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(2, 1, 2, 1);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    // Assigned on every press, so pressing another button while the left one is held cancels the
    // click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// Not passed on: QWidget would take it for a second press.
void TLinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    event->ignore();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before pressed_ is cleared below; a release dragged outside the label does not
    // count.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit activated();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the numeric keypad arrives with KeypadModifier, so that one is ignored; with Ctrl,
    // Shift or Alt held, the key goes on to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        // A key held down follows the link once; its repeats are still accepted, so they do not
        // travel on to the parent.
        if (!event->isAutoRepeat()) emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The frame is drawn after QLabel has painted, so the label's own content cannot cover it.
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
