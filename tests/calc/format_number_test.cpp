// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "calc/calc.h"
#include "support/calc/separator_scope.h"

namespace {

using calc::FormatNumber;

// Pins the text FormatNumber gives for a double: at most fifteen significant digits, no trailing
// zeros in a fraction, fixed notation in a middle range and an E exponent outside it. A table of
// named cases is compared text for text, and single tests add the comma separator, random bit
// patterns and the largest double. Each test sets a SeparatorScope before it formats, because the
// text depends on the separator in force.
struct Formatted {
    const char* name;
    double value;
    const char* text;
};

class FormatNumberGives : public testing::TestWithParam<Formatted> {};

TEST_P(FormatNumberGives, TheExpectedText) {
    SeparatorScope dot('.');
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Notation, FormatNumberGives,
    testing::Values(
        Formatted{"zero", 0.0, "0"}, Formatted{"negative_zero_has_no_sign", -0.0, "0"}, Formatted{"one", 1, "1"},
        Formatted{"hundred", 100, "100"}, Formatted{"negative", -2.5, "-2.5"}, Formatted{"tenth", 0.1, "0.1"},
        Formatted{"third", 1.0 / 3, "0.333333333333333"},
        Formatted{"two_thirds_rounds_up", 2.0 / 3, "0.666666666666667"},
        Formatted{"sum_noise_is_hidden", 0.1 + 0.2, "0.3"}, Formatted{"mixed", 12345.678, "12345.678"},
        Formatted{"smallest_fixed", 0.0001, "0.0001"}, Formatted{"small_fixed", 0.00012345, "0.00012345"},
        Formatted{"just_below_fixed", 0.000099999, "9.9999E-5"}, Formatted{"negative_exponent", 0.00001, "1E-5"},
        Formatted{"negative_small", -0.00001, "-1E-5"}, Formatted{"fraction_and_exponent", 1.5e-7, "1.5E-7"},
        Formatted{"fifteen_digit_integer", 1e14, "100000000000000"},
        Formatted{"rounded_to_fifteen", 123456789012345.6, "123456789012346"},
        Formatted{"rounds_up_to_power", 999999999999999.9, "1E15"}, Formatted{"power_fifteen", 1e15, "1E15"},
        Formatted{"large_scientific", 123456789012345678.0, "1.23456789012346E17"},
        Formatted{"power_300", 1e300, "1E300"},
        Formatted{"just_below_power_300", std::nextafter(1e300, 0.0), "1E300"},
        Formatted{"largest", DBL_MAX, "1.79769313486232E308"},
        Formatted{"smallest_subnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
        // 0.17055111313644349957...: 18 digits give ...4435, then 15 digits round up.
        Formatted{"rounded_twice", 0.1705511131364435, "0.170551113136444"},
        Formatted{"infinity", INFINITY, "INF"}, Formatted{"negative_infinity", -INFINITY, "-INF"},
        Formatted{"nan", NAN, "NAN"}),
    [](const auto& info) { return info.param.name; });

TEST(FormatNumber, UsesTheCommaSeparator) {
    SeparatorScope comma(',');
    EXPECT_EQ(FormatNumber(0.5), "0,5");
    EXPECT_EQ(FormatNumber(1.5e-7), "1,5E-7");
}

// Random doubles: the text is well formed and reads back to nearly the value.
TEST(FormatNumber, RandomValuesAreWellFormedAndReadBack) {
    SeparatorScope dot('.');
    std::mt19937_64 random(42);
    for (int n = 0; n < 20000; ++n) {
        // Random bits spread the values over all exponents and both signs; a uniform range of
        // reals would almost never give a small one.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || value == 0) continue;
        const std::string text = FormatNumber(value);
        EXPECT_EQ(text.find('+'), std::string::npos) << text;
        // Without an exponent find gives npos, and substr then takes the whole text.
        const auto mantissaEnd = text.find('E');
        const std::string mantissa = text.substr(0, mantissaEnd);
        if (mantissa.find('.') != std::string::npos) {
            EXPECT_NE(mantissa.back(), '0') << text;
        }
        int significant = 0;
        bool leading = true;
        for (char c : mantissa) {
            if (c < '0' || c > '9') continue;
            // Zeros count only after the first other digit: 0.00012345 has five significant
            // digits, 100 has three.
            if (c != '0') leading = false;
            if (!leading) ++significant;
        }
        EXPECT_LE(significant, 15) << text;
        const double back = std::strtod(text.c_str(), nullptr);
        // Rounding to fifteen digits is off by at most 5e-15 of the value, so 1e-14 leaves room
        // for reading back. Subnormals lie too far apart for a relative bound.
        if (std::abs(value) > DBL_MIN) {
            EXPECT_LE(std::abs(back - value), 1e-14 * std::abs(value)) << text;
        }
    }
}

// Fifteen digits round 1.7976931348623157E308 up to 1.79769313486232E308, which is past the limit,
// so not every text written can be read again.
TEST(FormatNumber, LargestDoubleTextOverflowsWhenReadBack) {
    SeparatorScope dot('.');
    EXPECT_THROW(calc::ParseNumber(FormatNumber(DBL_MAX)), calc::EOverflow);
}

}  // namespace
