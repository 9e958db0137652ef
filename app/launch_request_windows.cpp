// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "app/launch_request.h"

// The show command in wShowWindow means something only when STARTF_USESHOWWINDOW is set, hence the
// test before it is used.
TLaunchShow LaunchShowRequest() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) return TLaunchShow::Designed;
    return LaunchShowFor(startup.wShowWindow);
}
