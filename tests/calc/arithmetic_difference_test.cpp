// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the x87 unit exists, its extended arithmetic and the MPFR emulation
// must agree bit for bit: on every operation, on number texts and on the
// formulas. A longer run by hand:
//   VENTAR_DIFFERENCE_CASES=100000000 VENTAR_DIFFERENCE_SEED=7
//     build/tests/calc/calc_tests --gtest_filter='ArithmeticDifference.*'
// (both lines as one command).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/detail/evaluate_formula_in.h"
#include "calc/detail/mpfr_extended.h"
#include "calc/detail/x87_extended.h"
#include "calc/detail/read_number.h"
#include "support/calc/random_cases.h"
#include "support/calc/separator_scope.h"

#ifndef VENTAR_DIFFERENCE_CASES
// Each test runs a share of this count: with 1000000 that is 500000 number texts, 250000 formulas,
// 250000 operand pairs and 50000 digit strings. A build may define another default, and the
// environment variable of the same name overrides it at run time.
#define VENTAR_DIFFERENCE_CASES 1000000
#endif

namespace {

using calc::detail::ExtendedParts;
using calc::detail::MpfrExtended;
using calc::detail::X87Extended;

// An unset variable comes back as null and is tested before the first character is read. Unset and
// empty both give the fallback.
long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atol(value) : fallback;
}

long Cases() { return FromEnvironment("VENTAR_DIFFERENCE_CASES", VENTAR_DIFFERENCE_CASES); }
// A fixed default makes a run repeatable. Each test adds its own offset, 0 to 3, so that they draw
// from different sequences while one seed still reproduces them all.
std::uint64_t Seed() { return static_cast<std::uint64_t>(FromEnvironment("VENTAR_DIFFERENCE_SEED", 20261215)); }

// Stops a run after a few reported differences.
constexpr int kReported = 10;

TEST(ArithmeticDifference, NumberTextsAgree) {
    cases::Random random(Seed());
    int differences = 0;
    for (long n = Cases() / 2; n > 0; --n) {
        const char separator = cases::RandomSeparator(random);
        const std::string text = cases::NumberText(random, separator);
        // Both formats get the same text and separator, and their outcomes are compared as
        // strings, so a difference can be printed as it is.
        const std::string x87 =
            cases::Outcome([&] { return calc::detail::ReadNumber<X87Extended>(text, separator); });
        const std::string mpfr =
            cases::Outcome([&] { return calc::detail::ReadNumber<MpfrExtended>(text, separator); });
        if (x87 != mpfr) {
            ADD_FAILURE() << "text [" << text.substr(0, 80) << "] separator " << separator << ": x87 "
                          << x87.substr(0, 80) << ", MPFR " << mpfr.substr(0, 80);
            // The increment comes first, so the tenth reported difference ends the test.
            if (++differences == kReported) return;
        }
    }
}

TEST(ArithmeticDifference, FormulasAgree) {
    cases::Random random(Seed() + 1);
    int differences = 0;
    for (long n = Cases() / 4; n > 0; --n) {
        const char separator = cases::RandomSeparator(random);
        // The formula call takes no separator argument, so the scope has to be set to the one the
        // rows were written with before either format reads them.
        SeparatorScope scope(separator);
        const cases::FormulaCase c = cases::AnyFormulaCase(random, separator);
        // The argument carries nothing but its type: decltype picks the format in which the
        // formula is evaluated, and the value is not used.
        auto outcome = [&](auto format) {
            return cases::Outcome([&] {
                return calc::detail::EvaluateFormulaIn<decltype(format)>(c.quantity, c.option, c.rows[0],
                                                                         c.rows[1], c.rows[2]);
            });
        };
        const std::string x87 = outcome(X87Extended());
        const std::string mpfr = outcome(MpfrExtended());
        if (x87 != mpfr) {
            ADD_FAILURE() << "quantity " << c.quantity << " option " << c.option << " rows [" << c.rows[0] << "] ["
                          << c.rows[1] << "] [" << c.rows[2] << "]: x87 " << x87 << ", MPFR " << mpfr;
            if (++differences == kReported) return;
        }
    }
}

// The digits are kept in an integer while they fit 64 bits; that must be the
// very value of the step-by-step rounded accumulation, in both formats.
template <class X>
X StepByStep(const std::string& digits) {
    // Starts from the default value, which is also what Build uses for zero. The text must hold
    // digits only, since c - '0' is taken as the digit: "12" appends 1, then 2.
    X n;
    for (char c : digits) n.AppendDigit(static_cast<unsigned>(c - '0'));
    return n;
}

TEST(ArithmeticDifference, DigitAccumulationIsTheStepByStepOne) {
    cases::Random random(Seed() + 3);
    // The floating-point state both compute in, and MPFR's exponent range.
    calc::detail::ComputingScope<MpfrExtended> computing;
    int differences = 0;
    for (long n = Cases() / 20; n > 0; --n) {
        // Around 2^64 (20 digits) and well past it; leading zeros now and then.
        std::string digits = std::string(static_cast<std::size_t>(random.Below(3)), '0');
        // One to 45 digits follow at most two zeros. The largest 64-bit integer,
        // 18446744073709551615, has 20 digits, so the strings fall on both sides of the change
        // from integer to rounded steps.
        digits += cases::Digits(random, random.Between(1, 45));
        // The point may stand before the first digit or after the last, which leaves one part
        // empty. It must not change the accumulated value: "12345" split at 2 gives "12" and "345"
        // and still has to make 12345.
        const std::size_t point = static_cast<std::size_t>(random.Below(digits.size() + 1));
        bool overflowed = false;
        const auto x87 =
            calc::detail::AccumulateDigits<X87Extended>(std::string_view(digits).substr(0, point),
                                                        std::string_view(digits).substr(point), overflowed);
        const auto mpfr =
            calc::detail::AccumulateDigits<MpfrExtended>(std::string_view(digits).substr(0, point),
                                                         std::string_view(digits).substr(point), overflowed);
        // Each format is held against its own step-by-step value, not against the other.
        // EveryOperationAgrees compares AppendDigit between the two.
        if (x87.ToParts() != StepByStep<X87Extended>(digits).ToParts() ||
            mpfr.ToParts() != StepByStep<MpfrExtended>(digits).ToParts()) {
            ADD_FAILURE() << "digits " << digits << " split at " << point;
            if (++differences == kReported) return;
        }
    }
}

// The kind indexes the table, so the names must stay in the order of the enumerators. The value is
// the integer significand times two to the exponent: 1.0 reads "finite 0x8000000000000000p-63".
std::string Describe(const ExtendedParts& p) {
    static const char* const kinds[] = {"zero", "finite", "infinite", "NaN"};
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%s%s 0x%016" PRIx64 "p%d", p.negative ? "-" : "", kinds[p.kind],
                  p.significand, p.exponent);
    return buffer;
}

// Extended values of every kind: ordinary magnitudes, the whole exponent
// range, its subnormals, the edges of the double range, zeros, infinities.
ExtendedParts AnyExtended(cases::Random& r) {
    // One value in sixteen is a zero, one an infinity and the rest finite. NaN is not drawn; it
    // arises in the operations, as from zero over zero.
    ExtendedParts p;
    p.negative = r.OneIn(2);
    switch (r.Below(16)) {
    case 0: p.kind = ExtendedParts::kZero; return p;
    case 1: p.kind = ExtendedParts::kInfinite; return p;
    default: p.kind = ExtendedParts::kFinite;
    }
    // The top bit is set, so the significand is normalized and the exponent alone fixes the
    // magnitude.
    p.significand = r.Bits() | 0x8000000000000000u;
    // Shifting the mask left by k clears the k low bits; k is at most 63, so the top bit stays.
    // Short significands make exact results and rounding ties more frequent.
    if (r.OneIn(4)) p.significand &= ~std::uint64_t{0} << r.Below(64);  // few significant bits
    switch (r.Below(6)) {
    // The exponent belongs to a 64-bit integer whose top bit is 2^63, hence the -63 in every
    // bound. With 16383 - 63 the top bit is worth 2^16383, the highest in the extended format;
    // with -16445 - 63 it is worth 2^-16445, the smallest subnormal.
    case 0: p.exponent = static_cast<int>(r.Between(-16445 - 63, 16383 - 63)); break;
    case 1: p.exponent = static_cast<int>(r.Between(-16445 - 63, -16382 - 63 + 2)); break;  // subnormal
    case 2: p.exponent = static_cast<int>(r.Between(16383 - 63 - 2, 16383 - 63)); break;  // near overflow
    case 3: p.exponent = static_cast<int>(r.Between(-1074 - 63 - 2, -1021 - 63)); break;  // double subnormals
    // A top bit worth 2^1024 is past the largest double, one worth 2^1023 is not, so the
    // conversion is tried on both sides of overflow.
    case 4: p.exponent = static_cast<int>(r.Between(1023 - 63 - 1, 1024 - 63)); break;  // double limit
    default: p.exponent = static_cast<int>(r.Between(-200, 200)); break;
    }
    return p;
}

template <class X>
X Build(const ExtendedParts& p) {
    X x;
    switch (p.kind) {
    case ExtendedParts::kZero: x = X(); break;
    // 2^20000 is beyond the extended range, which ends below 2^16384, so the infinity comes from
    // an overflow in the format itself.
    case ExtendedParts::kInfinite: x = X::FromParts(1, 20000); break;
    case ExtendedParts::kFinite: x = X::FromParts(p.significand, p.exponent); break;
    case ExtendedParts::kNaN: x = X() / X(); break;
    }
    // FromParts gets no sign, so it is applied last. Negation also turns zero into negative zero,
    // which subtracting from zero would not do.
    return p.negative ? -x : x;
}

TEST(ArithmeticDifference, EveryOperationAgrees) {
    cases::Random random(Seed() + 2);
    int differences = 0;
    // The floating-point state both compute in, and MPFR's exponent range.
    calc::detail::ComputingScope<MpfrExtended> computing;
    // Returns whether the run may go on: true on agreement and also after a reported difference,
    // until the tenth.
    auto check = [&](const char* what, const ExtendedParts& a, const ExtendedParts& b, const ExtendedParts& x87,
                     const ExtendedParts& mpfr) {
        if (x87 == mpfr) return true;
        ADD_FAILURE() << what << " of " << Describe(a) << " and " << Describe(b) << ": x87 " << Describe(x87)
                      << ", MPFR " << Describe(mpfr);
        return ++differences < kReported;
    };
    // Doubles are compared by bit pattern, so 0 and -0 count as different. The pattern travels in
    // the significand to fit check: 1.0 shows there as 0x3FF0000000000000, not as a value times a
    // power of two.
    auto bits = [](double d) {
        ExtendedParts p;
        p.significand = std::bit_cast<std::uint64_t>(d);
        return p;
    };
    for (long n = Cases() / 4; n > 0; --n) {
        const ExtendedParts a = AnyExtended(random), b = AnyExtended(random);
        const X87Extended xa = Build<X87Extended>(a), xb = Build<X87Extended>(b);
        const MpfrExtended ma = Build<MpfrExtended>(a), mb = Build<MpfrExtended>(b);
        const unsigned digit = static_cast<unsigned>(random.Below(10));
        // AppendDigit changes its object, so it works on copies; xa and ma are still needed
        // unchanged below.
        X87Extended xd = xa;
        MpfrExtended md = ma;
        xd.AppendDigit(digit);
        md.AppendDigit(digit);
        // Building is compared first, because a difference there would carry into the other
        // results. The chain stops early only when check returns false. Square root, digit and
        // double use a alone, though b is printed too.
        const bool go = check("building", a, b, xa.ToParts(), ma.ToParts()) &&
                        check("sum", a, b, (xa + xb).ToParts(), (ma + mb).ToParts()) &&
                        check("difference", a, b, (xa - xb).ToParts(), (ma - mb).ToParts()) &&
                        check("product", a, b, (xa * xb).ToParts(), (ma * mb).ToParts()) &&
                        check("quotient", a, b, (xa / xb).ToParts(), (ma / mb).ToParts()) &&
                        check("square root", a, b, Sqrt(xa).ToParts(), Sqrt(ma).ToParts()) &&
                        check("digit appended", a, b, xd.ToParts(), md.ToParts()) &&
                        check("double", a, b, bits(xa.ToDouble()), bits(ma.ToDouble()));
        if (!go) return;
    }
}

}  // namespace
