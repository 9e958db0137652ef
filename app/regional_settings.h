// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's regional settings, followed while the program runs: after a
// change the decimal separator is read again, and later conversions use it
// (the texts already in the fields stay as they are). The platform tells of
// a change: Qt's locale-change event on Linux; on Windows the system's
// settings-change broadcast (WM_SETTINGCHANGE) and the shell's
// "TaskbarCreated", after which the thread takes the user's default locale
// again.
#pragma once

class QCoreApplication;

// Listens for changes for as long as the application object lives.
void FollowRegionalSettings(QCoreApplication& application);
