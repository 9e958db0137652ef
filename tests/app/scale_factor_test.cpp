// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/scale_factor.h"

namespace {

// Checks which scale factor texts are kept. The test passes each value to IsUsableScaleFactor and
// prints it when the answer differs. Text that is no number counts as usable, so "abc" and "1,5"
// are kept, while text that does read as a number has to be finite and above zero.
struct FactorCase {
    const char* name;
    const char* value;
    bool usable;
};

class ScaleFactor : public testing::TestWithParam<FactorCase> {};

TEST_P(ScaleFactor, OnlyAFiniteNumberAboveZeroOrNoNumberAtAllIsKept) {
    EXPECT_EQ(IsUsableScaleFactor(GetParam().value), GetParam().usable) << GetParam().value;
}

// "-0" reads as negative zero, which compares equal to zero, so it is refused together with "0".
INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFactor,
    testing::Values(FactorCase{"one", "1", true}, FactorCase{"fractional", "1.25", true},
                    FactorCase{"two", "2", true}, FactorCase{"small", "0.5", true},
                    FactorCase{"exponent", "2e0", true}, FactorCase{"unset_or_empty", "", true},
                    FactorCase{"no_number", "abc", true}, FactorCase{"a_comma", "1,5", true},
                    FactorCase{"nan", "nan", false}, FactorCase{"capital_NaN_is_no_number_to_Qt", "NaN", true},
                    FactorCase{"infinity", "inf", false}, FactorCase{"minus_infinity", "-inf", false},
                    FactorCase{"zero", "0", false}, FactorCase{"negative", "-1", false},
                    FactorCase{"negative_zero", "-0", false}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

}  // namespace
