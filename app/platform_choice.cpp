// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform_choice.h"

std::string ChosenPlatform(std::string_view userChoice, std::string_view x11Display,
                           std::string_view waylandDisplay) {
    // Qt treats an empty QT_QPA_PLATFORM as unset, and so does this.
    if (!userChoice.empty() || x11Display.empty()) return {};
    // Should the X server refuse the connection, Qt tries the next one.
    return waylandDisplay.empty() ? "xcb" : "xcb;wayland";
}
