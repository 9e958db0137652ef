// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The formula options of one box, behaving as the calculator's users expect:
// only the selected option is a Tab stop; while nothing is selected, the
// first option is, and taking the focus does not select it (Space or an
// arrow key does). The arrow keys move the selection round the box,
// wrapping at the ends.
#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

class TOptionGroup : public QObject {
    Q_OBJECT

public:
    TOptionGroup(QList<QRadioButton*> options, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStops();

    QList<QRadioButton*> options_;
};
