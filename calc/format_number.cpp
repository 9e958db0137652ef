// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calc.h"
#include "calc/detail/floating_point_scope.h"
#include "calc/detail/format_double.h"

namespace calc {

std::string FormatNumber(double value) {
    // std::to_chars reads a subnormal with the SSE unit: under the caller's
    // DAZ it would read zero, under an unmasked denormal trap it would fault.
    const detail::FloatingPointScope scope;
    return detail::FormatDouble(value);
}

}  // namespace calc
