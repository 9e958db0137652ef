// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Short texts are converted in integers alone; the double must be the very
// one the extended arithmetic gives (rounded to 64 bits, then to 53), the
// double-rounding cases included.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <optional>

#include "calc/detail/computing_scope.h"
#include "calc/detail/extended.h"
#include "calc/detail/scale_by_power_of_ten.h"
#include "calc/detail/short_decimal_to_double.h"
#include "support/calc/random_cases.h"

namespace {

using calc::detail::Extended;

double ThroughExtended(std::uint64_t digits, int decades, bool negative) {
    calc::detail::ComputingScope<Extended> scope;
    Extended x = calc::detail::ScaleByPowerOfTen(Extended::FromInteger(digits), decades);
    if (negative) x = -x;
    return Extended::Settled(x.ToDouble());
}

// The extended value lies exactly between two doubles: one rounding to 53
// bits would give another double than the two roundings.
bool IsDoubleRoundingCase(std::uint64_t digits, int decades) {
    calc::detail::ComputingScope<Extended> scope;
    const auto parts = calc::detail::ScaleByPowerOfTen(Extended::FromInteger(digits), decades).ToParts();
    return parts.kind == calc::detail::ExtendedParts::kFinite && (parts.significand & 0x7FF) == 0x400;
}

TEST(ShortDecimal, IsTheDoubleOfTheExtendedArithmetic) {
#if !defined(__SIZEOF_INT128__)
    GTEST_SKIP() << "no 128-bit integers: every text takes the extended arithmetic";
#endif
    cases::Random random(20261216);
    int doubleRoundingCases = 0;
    int differences = 0;
    for (int n = 0; n < 300000 && differences < 10; ++n) {
        // Every length up to 20 digits, 2^64 - 1 included, now and then
        // trailing zeros that make the value exact.
        std::uint64_t digits = random.Bits() >> random.Below(64);
        if (random.OneIn(8)) digits = digits / 1000 * 1000;
        const int decades = static_cast<int>(
            random.Between(-calc::detail::kShortDecimalDecades, calc::detail::kShortDecimalDecades));
        const bool negative = random.OneIn(2);
        const std::optional<double> shortValue = calc::detail::ShortDecimalToDouble(digits, decades, negative);
        ASSERT_TRUE(shortValue.has_value());
        const double extended = ThroughExtended(digits, decades, negative);
        if (std::bit_cast<std::uint64_t>(*shortValue) != std::bit_cast<std::uint64_t>(extended)) {
            ++differences;
            ADD_FAILURE() << digits << "e" << decades << (negative ? " negated" : "") << ": integers "
                          << *shortValue << ", extended " << extended;
        }
        if (IsDoubleRoundingCase(digits, decades)) ++doubleRoundingCases;
    }
    // About one case in 2048 lands on a midpoint; the run must have met some.
    EXPECT_GE(doubleRoundingCases, 20);
}

TEST(ShortDecimal, LeavesLongerRangesToTheExtendedArithmetic) {
    EXPECT_FALSE(calc::detail::ShortDecimalToDouble(1, calc::detail::kShortDecimalDecades + 1, false));
    EXPECT_FALSE(calc::detail::ShortDecimalToDouble(1, -calc::detail::kShortDecimalDecades - 1, false));
}

}  // namespace
