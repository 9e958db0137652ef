// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtGlobal>

#include "app/display_hint.h"

// A variable set to an empty string counts as unset; either one with a value empties the reason.
std::string MissingDisplayReason() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    return {};
}
