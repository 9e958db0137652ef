// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QEvent>

#include "app/regional_settings.h"
#include "calc/calc.h"

namespace {

// Its parent is both its owner and the object it watches.
class TLocaleChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object also sees events meant for other objects; the
        // receiver test keeps one change from causing repeated reloads.
        if (watched == parent() && event->type() == QEvent::LocaleChange) calc::LoadDecimalSeparator();
        return false;
    }
};

}  // namespace

void FollowRegionalSettings(QCoreApplication& application) {
    application.installEventFilter(new TLocaleChangeWatch(&application));
}
