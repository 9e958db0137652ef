// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "calc/detail/user_decimal_separator.h"

namespace calc::detail {
namespace {

// The locale name that governs numbers, in the C library's order of precedence.
const char* NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

}  // namespace

char UserDecimalSeparator() {
    // A locale object of our own: the process's global locale stays as it is.
    char found = '.';
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK, NumericLocaleName(), nullptr)) {
        const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
        if (radix != nullptr && std::strlen(radix) == 1) found = radix[0];
        freelocale(numeric);
    }
    return found;
}

}  // namespace calc::detail
