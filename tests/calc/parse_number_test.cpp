// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "calc/calc.h"
#include "support/calc/separator_scope.h"

namespace {

using calc::ParseNumber;

// Checks which double ParseNumber reads from a text, or which of two errors it throws:
// EConvertError, quoting the whole text, for what is no number or exceeds the extended format, and
// EOverflow for a number that fits the extended format but not a double. Two tables hold accepted
// and rejected texts, single tests cover the limits, the separator and very long digit strings,
// and random texts are held against strtod or made of arbitrary bytes. Accepted values are
// compared as bit patterns, which tells -0.0 from 0.0. Each test puts a SeparatorScope in force
// before it parses.
std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

struct Accepted {
    const char* name;
    std::string text;
    double value;
};

class ParseNumberAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseNumberAccepts, GivesTheNearestDouble) {
    SeparatorScope dot('.');
    const Accepted& c = GetParam();
    const double got = ParseNumber(c.text);
    EXPECT_EQ(Bits(got), Bits(c.value)) << "text [" << c.text << "] gave " << got;
}

// The lenient side of the syntax: a separator with no digits at all is zero, an exponent letter
// with no digits after it counts as exponent 0 (so "1e-" is 1), and spaces around the number are
// skipped. A value too small for a double gives 0 and no error.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberAccepts,
    testing::Values(
        Accepted{"plain", "12", 12}, Accepted{"plus", "+12", 12}, Accepted{"surrounding_spaces", "  12  ", 12},
        Accepted{"minus", "-12", -12}, Accepted{"leading_zeros", "007", 7}, Accepted{"no_integer_part", ".5", 0.5},
        Accepted{"no_fraction_digits", "5.", 5}, Accepted{"separator_alone", ".", 0},
        Accepted{"minus_separator_is_negative_zero", "-.", -0.0}, Accepted{"minus_zero", "-0", -0.0},
        Accepted{"lower_e", "1e3", 1000}, Accepted{"upper_e", "1E3", 1000},
        Accepted{"exponent_plus", "1E+3", 1000}, Accepted{"exponent_leading_zeros", "1e0003", 1000},
        Accepted{"negative_exponent", "1e-3", 0.001}, Accepted{"e_without_digits", "1E", 1},
        Accepted{"e_plus_without_digits", "1e+", 1}, Accepted{"e_minus_without_digits", "1e-", 1},
        Accepted{"e_then_space", "1E ", 1}, Accepted{"separator_then_exponent", ".E3", 0},
        Accepted{"zero_with_largest_exponent", "0E4999", 0}, Accepted{"below_double_range_is_zero", "1E-400", 0},
        Accepted{"subnormal", "4.9406564584124654E-324", 4.9406564584124654E-324},
        Accepted{"large_power", "1E308", 1E308}, Accepted{"largest_double", "1.7976931348623158E308", DBL_MAX},
        Accepted{"many_fraction_digits", "0.30000000000000000000000000000000000001", 0.3},
        Accepted{"exponent_cancels_fraction", "123.456e3", 123456}),
    [](const auto& info) { return info.param.name; });

TEST(ParseNumber, RoundsTwiceThroughTheExtendedFormat) {
    SeparatorScope dot('.');
    // The nearest double is ...D5; rounding to 64 bits first lands one ulp above.
    EXPECT_EQ(Bits(ParseNumber("31.162134")), 0x403F29819D2391D6u);
}

struct Rejected {
    const char* name;
    std::string text;
};

class ParseNumberRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ParseNumberRejects, WithConvertErrorNamingTheWholeText) {
    SeparatorScope dot('.');
    const std::string& text = GetParam().text;
    // FAIL returns from the test, and an exception of a type not caught here fails it too, so a
    // row passes only when an EConvertError arrives with exactly this message.
    try {
        ParseNumber(text);
        FAIL() << "accepted [" << text << "]";
    } catch (const calc::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
}

// Literals are split after an escape so that the next digit does not become part of it, and the
// NUL row passes its length because a plain C string would end at the NUL. An exponent of 5000 is
// refused with either sign, although 1E-400 reads as 0. The 5000 nines with E-499 stand for about
// 1E4501, which the extended format could hold, but the digits alone already exceed it.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberRejects,
    testing::Values(
        Rejected{"empty", ""}, Rejected{"letters", "abc"}, Rejected{"spaces_kept", " 1a "},
        Rejected{"percent_is_not_a_directive", "50%"}, Rejected{"format_directives", "%s%n%d"},
        Rejected{"cyrillic_e",
                 "1\xD0\x95"
                 "3"},
        Rejected{"exponent_only", "E3"}, Rejected{"plus_alone", "+"}, Rejected{"minus_alone", "-"},
        Rejected{"two_signs", "--1"}, Rejected{"mixed_signs", "+-1"}, Rejected{"blank_after_sign", "- 1"},
        Rejected{"thousands_blank", "1 000"}, Rejected{"comma_under_dot", "1,5"},
        Rejected{"two_separators", "1.2.3"}, Rejected{"blank_after_e", "1E 3"}, Rejected{"blank_before_e", "1 E3"},
        Rejected{"fractional_exponent", "1E3.5"}, Rejected{"two_exponents", "1e3e3"},
        Rejected{"hexadecimal", "0x10"}, Rejected{"infinity_name", "INF"}, Rejected{"nan_name", "NAN"},
        Rejected{"trailing_tab", "12\t"}, Rejected{"leading_tab", "\t12"},
        Rejected{"non_breaking_space",
                 "\xC2\xA0"
                 "12"},
        Rejected{"nul_byte", std::string("1\0"
                                         "2",
                                         3)},
        Rejected{"exponent_stops_at_500", "1E5000"}, Rejected{"negative_exponent_stops_at_500", "1E-5000"},
        Rejected{"beyond_extended", "1.19E4932"}, Rejected{"far_beyond_extended", "1E4933"},
        Rejected{"largest_readable_exponent", "1E4999"}, Rejected{"nines_beyond_extended", std::string(4933, '9')},
        Rejected{"digits_overflow_even_when_scaled_to_nothing", std::string(5000, '9') + "E-499"},
        Rejected{"markup", "<b>1</b>"}),
    [](const auto& info) { return info.param.name; });

// The texts lie between the largest double, about 1.798E308, and the largest extended value, about
// 1.19E4932. The first is just far enough above DBL_MAX to round past it, and the last writes
// 1E4932 out in full without an exponent.
TEST(ParseNumber, BetweenDoubleAndExtendedLimitsOverflows) {
    SeparatorScope dot('.');
    for (const std::string& text :
         std::initializer_list<std::string>{"1.7976931348623159E308", "1E400", "1E4932", "1.18E4932", "-1E400",
                                            "1" + std::string(4932, '0')}) {
        try {
            ParseNumber(text);
            // Unlike FAIL this lets the remaining texts run; the cut keeps the 4933-digit one out
            // of the log.
            ADD_FAILURE() << "accepted " << text.substr(0, 30);
        } catch (const calc::EOverflow& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

TEST(ParseNumber, CommaSeparatorReplacesTheDot) {
    SeparatorScope comma(',');
    EXPECT_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_EQ(ParseNumber(",5"), 0.5);
    // The dot is no fallback: under a comma it is a stray character like any other.
    EXPECT_THROW(ParseNumber("1.5"), calc::EConvertError);
}

// Digits after the separator count towards the range even when the number is below one: 4900
// threes gather to about 3.3E4899, still under the extended limit of about 1.19E4932.
TEST(ParseNumber, EveryDigitCountsUpToTheExtendedRange) {
    SeparatorScope dot('.');
    // 4900 digits still fit the extended format and scale back to a third.
    EXPECT_NEAR(ParseNumber("0." + std::string(4900, '3')), 1.0 / 3.0, 1e-16);
    // A million digits overflow it while being read: no number, named in full.
    const std::string million = "0." + std::string(1'000'000, '3');
    try {
        ParseNumber(million);
        FAIL() << "accepted a million digits";
    } catch (const calc::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + million + "' is not a valid floating point value");
    }
}

// Random decimal texts over the whole double range agree with the C library
// to within one unit in the last place (the extended format's double rounding).
TEST(ParseNumber, AgreesWithStrtodWithinOneUlp) {
    SeparatorScope dot('.');
    std::mt19937_64 random(20090330);
    // The exponents reach past both ends of the double range, so some texts read as zero and some
    // overflow. The engine gives the same sequence everywhere, but how a distribution maps it is
    // left to the library, so the texts may differ between standard libraries.
    std::uniform_int_distribution<int> digitCount(1, 25), digit(0, 9), exponent(-345, 310);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int count = digitCount(random);
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + digit(random));
        // At least one digit stays in front of the separator and at most nine follow it: "12345"
        // with a drawn 7 gives 7 % 5 = 2, hence "123.45".
        text.insert(text.size() - digit(random) % count, ".");
        text += "e" + std::to_string(exponent(random));
        const double expected = std::strtod(text.c_str(), nullptr);
        // strtod returns infinity for a text beyond the range; there is no double to compare with.
        if (std::abs(expected) > DBL_MAX) continue;
        double got;
        try {
            got = ParseNumber(text);
        } catch (const calc::EOverflow&) {
            // Only the last ulp below the limit may round up past it.
            EXPECT_GE(expected, std::nextafter(DBL_MAX, 0.0)) << text;
            // got was never assigned when ParseNumber threw, so the comparison must be skipped.
            continue;
        }
        // The texts carry no sign, and the bit patterns of non-negative doubles, read as integers,
        // grow by one from each double to the next. The difference is therefore the distance in
        // units of the last place, across powers of two as well: ...D6 against ...D5 is 1.
        const auto distance = static_cast<std::int64_t>(Bits(got)) - static_cast<std::int64_t>(Bits(expected));
        EXPECT_LE(std::abs(distance), 1) << text << " gave " << got << ", strtod " << expected;
    }
}

// Any bytes at all give a finite double or exactly one of the two errors.
TEST(ParseNumber, ArbitraryBytesNeverEscapeTheTwoErrors) {
    SeparatorScope dot('.');
    // About three bytes in four are drawn from this set, so that many texts get some way into the
    // syntax; purely random bytes would mostly be refused at the first one.
    const std::string meaningful = "0123456789+-eE. ,\t%";
    std::mt19937 random(7);
    for (int n = 0; n < 50000; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            text +=
                random() % 4 == 0 ? static_cast<char>(random() % 256) : meaningful[random() % meaningful.size()];
        }
        try {
            // A throw leaves the macro for the handlers below. Any type they do not name passes
            // them by and fails the test.
            EXPECT_TRUE(std::isfinite(ParseNumber(text)));
        } catch (const calc::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
        } catch (const calc::EOverflow&) {
        }
    }
}

}  // namespace
