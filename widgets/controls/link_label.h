// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that acts as a link: the mouse and the keyboard both follow it.
#pragma once

#include <QLabel>

class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    // A Tab stop (not taken by a click), drawn with the style's focus frame
    // while it has the focus, in a margin of its own around the text: the
    // form places the label that much up and left of where its text goes.
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    // A click (a left press followed by its release inside the label; the
    // second press of a double click does not count), or Enter, Return or
    // Space while the label has the focus.
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
