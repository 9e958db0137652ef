// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: x * 10^k in the extended format X, through the tables of
// powers_of_ten.h.
#pragma once

#include "calc/detail/powers_of_ten.h"

namespace calc::detail {

// Beyond this many negative decades every extended value is zero.
inline constexpr int kVanishingDecades = 5120;

// x * 10^k in three table steps, each product or quotient rounded once.
template <class X>
X ScaleByPowerOfTen(X x, int k) {
    if (k == 0) return x;
    const long m = k < 0 ? -static_cast<long>(k) : k;
    if (k < 0 && m >= kVanishingDecades) return X();
    const long j = (m / 32) % 16;
    const long h = m / 512;
    const PowersOfTen<X>& p = PowersOfTen<X>::Get();
    if (k > 0) {
        x = x * p.p1[m % 32];
        if (j != 0) x = x * p.p32[j];
        if (h != 0) x = x * p.p512[h];
    } else {
        x = x / p.p1[m % 32];
        if (j != 0) x = x / p.p32[j];
        if (h != 0) x = x / p.p512[h];
    }
    return x;
}

}  // namespace calc::detail
