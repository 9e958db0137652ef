// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>

#include "app/regional_settings.h"
#include "calc/calc.h"

namespace {

// Both broadcasts reach every top-level window of the program; each one
// reads the settings again, which costs a call and changes nothing more.
// The filter takes itself out of the event loop when it goes.
class TSettingsBroadcastWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TSettingsBroadcastWatch(QCoreApplication& application)
        : QObject(&application), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
        application.installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const UINT id = static_cast<const MSG*>(message)->message;
        if (id == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && id == taskbarCreated_)) {
            SetThreadLocale(LOCALE_USER_DEFAULT);
            calc::LoadDecimalSeparator();
        }
        return false;  // Qt follows the other settings itself
    }

private:
    const UINT taskbarCreated_;
};

}  // namespace

void FollowRegionalSettings(QCoreApplication& application) { new TSettingsBroadcastWatch(application); }
