// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window system needs before the application object exists.
#pragma once

#include <string>

// The platform to ask Qt for (its -platform option), or empty where Qt's
// own choice stands. On Linux, X where the session has an X server; under
// Wine, Qt's FreeType font engine instead of GDI's. The user's own choice of
// platform always stands. Given on the command line that the program hands
// Qt, not in the environment, so that programs started from this one (the
// mail program) choose for themselves.
std::string ChosenWindowSystem();
