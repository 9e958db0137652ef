// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cfenv>

#include "calc/calc.h"
#include "calc/detail/extended.h"

namespace calc {

void ResetArithmetic() {
    // Rounding to nearest, no pending flags; on x86 this covers the SSE unit
    // and the x87 unit with its 64-bit precision.
    std::fesetenv(FE_DFL_ENV);
#if !VENTAR_PORTABLE_ARITHMETIC
    detail::X87Extended::Scope::WriteControlWord(detail::X87Extended::Scope::kComputeControlWord);
#endif
}

}  // namespace calc
