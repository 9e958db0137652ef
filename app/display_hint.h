// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the window system could not be reached, where the environment tells:
// on Linux neither DISPLAY nor WAYLAND_DISPLAY is set. Empty where the
// window system is always there (Windows).
#pragma once

#include <string>

std::string MissingDisplayReason();
