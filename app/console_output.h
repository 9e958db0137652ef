// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard output for the program's few command-line answers. On Linux it
// is simply there. A Windows program of the graphical subsystem has one only
// where it is redirected; started from a console, it writes to that console.
#pragma once

#include <string>

// Writes UTF-8 text and flushes it; false when it did not all arrive.
bool WriteToConsole(const std::string& text);
