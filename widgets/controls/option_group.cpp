// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/controls/option_group.h"

#include <QKeyEvent>
#include <QRadioButton>

TOptionGroup::TOptionGroup(QList<QRadioButton*> options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    for (QRadioButton* option : options_) {
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, &TOptionGroup::UpdateTabStops);
    }
    UpdateTabStops();
}

// The selected option is the box's one Tab stop; with none selected, the
// first option is, so that the keyboard can reach the box and choose.
void TOptionGroup::UpdateTabStops() {
    QRadioButton* stop = options_.isEmpty() ? nullptr : options_.first();
    for (QRadioButton* option : options_) {
        if (option->isChecked()) stop = option;
    }
    for (QRadioButton* option : options_) {
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool TOptionGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
    if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
    if (step == 0) return false;

    const qsizetype current = options_.indexOf(static_cast<QRadioButton*>(watched));
    if (current < 0) return false;
    const qsizetype count = options_.size();
    QRadioButton* next = options_[(current + step + count) % count];
    next->setChecked(true);
    next->setFocus(Qt::OtherFocusReason);
    return true;
}
