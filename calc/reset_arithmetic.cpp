// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cfenv>

#include "calc/calc.h"
#include "calc/detail/x86_control_registers.h"

namespace calc {

void ResetArithmetic() {
    // Rounding to nearest, no pending flags, no traps. On x86 both units are
    // then set to the computing state outright: the x87 unit's 64-bit
    // precision, and no DAZ or FTZ whatever the C library leaves.
    std::fesetenv(FE_DFL_ENV);
#if defined(__x86_64__) || defined(__i386__)
    detail::WriteX87Control(detail::kX87Computing);
#if defined(__SSE__)
    detail::WriteMxcsr(detail::kMxcsrComputing);
#endif
#endif
}

}  // namespace calc
