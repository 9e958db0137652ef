// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "calc/detail/user_decimal_separator.h"

namespace calc::detail {

char UserDecimalSeparator() {
    // Room for one character and its terminator: a longer separator does
    // not fit, the call fails, and "." stands. The thread's locale is the
    // user's default at start-up; a settings change sets it again.
    char buffer[2] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer) == 2) return buffer[0];
    return '.';
}

}  // namespace calc::detail
