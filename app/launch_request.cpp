// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/launch_request.h"

TLaunchShow LaunchShowFor(int showCommand) {
    constexpr int kShowMaximized = 3;  // SW_SHOWMAXIMIZED
    constexpr int kShowMinNoActive = 7;  // SW_SHOWMINNOACTIVE, a shortcut's "Minimized"
    switch (showCommand) {
    case kShowMaximized: return TLaunchShow::Maximized;
    case kShowMinNoActive: return TLaunchShow::Minimized;
    default: return TLaunchShow::Designed;
    }
}
