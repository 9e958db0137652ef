// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the launcher asked the main window to be shown first. On Windows a
// shortcut set to "Maximized" or "Minimized" passes its show command in the
// process's start-up information; Linux launchers pass none.
#pragma once

enum class TLaunchShow { Designed, Maximized, Minimized };

// The first showing for a Windows show command: maximized for
// SW_SHOWMAXIMIZED (3), minimized without activation for SW_SHOWMINNOACTIVE
// (7), as designed for every other.
TLaunchShow LaunchShowFor(int showCommand);

// The request of this run's launcher; Designed when there is none.
TLaunchShow LaunchShowRequest();
