// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The outcomes of a fixed set of random cases, folded into one digest that
// every processor and both extended formats must reproduce: the texts read,
// the texts written and the formulas evaluated are the same everywhere.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <string>

#include "calc/calc.h"
#include "support/calc/random_cases.h"
#include "support/calc/separator_scope.h"

namespace {

class Digest {
public:
    void Add(const std::string& outcome) {
        for (unsigned char c : outcome) Mix(c);
        Mix(0xFF);  // no byte of an outcome: keeps "ab"+"c" apart from "a"+"bc"
    }
    std::uint64_t Value() const { return value_; }

private:
    void Mix(unsigned char c) {
        value_ ^= c;
        value_ *= 0x100000001B3u;  // FNV-1a
    }
    std::uint64_t value_ = 0xCBF29CE484222325u;
};

constexpr std::uint64_t kSeed = 20261215;

// After a deliberate change of the cases or of an outcome, take the new
// digests from this test's failure messages.
TEST(OutcomeDigest, NumberTexts) {
    cases::Random random(kSeed);
    Digest digest;
    for (int n = 0; n < 60000; ++n) {
        const char separator = cases::RandomSeparator(random);
        SeparatorScope scope(separator);
        const std::string text = cases::NumberText(random, separator);
        digest.Add(cases::Outcome([&] { return calc::ParseNumber(text); }));
    }
    EXPECT_EQ(digest.Value(), 0xf2503b9a7d9b064fu) << std::hex << "0x" << digest.Value();
}

TEST(OutcomeDigest, FormattedDoubles) {
    cases::Random random(kSeed + 1);
    Digest digest;
    for (int n = 0; n < 60000; ++n) {
        SeparatorScope scope(cases::RandomSeparator(random));
        digest.Add(calc::FormatNumber(cases::AnyDouble(random)));
    }
    EXPECT_EQ(digest.Value(), 0x2bf87d453ade312eu) << std::hex << "0x" << digest.Value();
}

TEST(OutcomeDigest, Formulas) {
    cases::Random random(kSeed + 2);
    Digest digest;
    for (int n = 0; n < 30000; ++n) {
        const char separator = cases::RandomSeparator(random);
        SeparatorScope scope(separator);
        const cases::FormulaCase c = cases::AnyFormulaCase(random, separator);
        digest.Add(cases::Outcome(
            [&] { return calc::EvaluateFormula(c.quantity, c.option, c.rows[0], c.rows[1], c.rows[2]); }));
    }
    EXPECT_EQ(digest.Value(), 0x3ac8474cfee602f8u) << std::hex << "0x" << digest.Value();
}

}  // namespace
