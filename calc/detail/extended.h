// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the extended format the core computes in, chosen when building.
// Both implementations offer the same small set of operations, each rounded
// once to the 80-bit extended format (64-bit significand, 15-bit exponent with
// subnormals, to nearest with ties to even):
//   FromDouble, FromInteger, FromParts, ToParts, AppendDigit, + - * / and unary -, Sqrt,
//   IsZero, IsBelowZero, IsInfinite, ToDouble (one rounding to nearest),
//   Settled (pins a result inside the scope), and Scope, the format's own
//   state, under which every operation runs (see computing_scope.h).
#pragma once

#if VENTAR_PORTABLE_ARITHMETIC
#include "calc/detail/mpfr_extended.h"
#else
#include "calc/detail/x87_extended.h"
#endif

namespace calc::detail {

#if VENTAR_PORTABLE_ARITHMETIC
using Extended = MpfrExtended;
#else
using Extended = X87Extended;
#endif

}  // namespace calc::detail
