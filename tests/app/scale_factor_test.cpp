// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/scale_factor.h"

namespace {

// Checks two functions from tables of rows: IsUsableScaleFactor, which judges the text of a scale
// factor, and HeldScaleFactor, which lowers a factor to what a screen can hold. Each row becomes a
// test of its own, named by its first field, so names must be unique within a table and use only
// letters, digits and underscores.
struct FactorCase {
    const char* name;
    const char* value;
    bool usable;
};

class ScaleFactor : public testing::TestWithParam<FactorCase> {};

TEST_P(ScaleFactor, OnlyAFiniteNumberAboveZeroOrNoNumberAtAllIsKept) {
    EXPECT_EQ(IsUsableScaleFactor(GetParam().value), GetParam().usable) << GetParam().value;
}

// Text that does not read as a number counts as usable, like the empty text: "abc" and "1,5" are
// kept. Refused are texts that do read as a number but give nan, an infinity, zero or less.
INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFactor,
    testing::Values(FactorCase{"one", "1", true}, FactorCase{"fractional", "1.25", true},
                    FactorCase{"two", "2", true}, FactorCase{"small", "0.5", true},
                    FactorCase{"exponent", "2e0", true}, FactorCase{"unset_or_empty", "", true},
                    FactorCase{"no_number", "abc", true}, FactorCase{"a_comma", "1,5", true},
                    FactorCase{"nan", "nan", false}, FactorCase{"capital_NaN", "NaN", false},
                    FactorCase{"infinity", "inf", false}, FactorCase{"capital_infinity", "INF", false},
                    FactorCase{"minus_infinity", "-inf", false}, FactorCase{"zero", "0", false},
                    FactorCase{"negative", "-1", false}, FactorCase{"negative_zero", "-0", false}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

// The scale a screen holds: the window and 64 device pixels of frame each
// way. A main window of 300 x 240 on a screen of 1280 x 1024 fits up to
// (1280 - 64) / 300 = 4.05 across and (1024 - 64) / 240 = 4 down.
struct HeldCase {
    const char* name;
    double factor;
    QSizeF screen;
    QSizeF window;
    double held;
};

class HeldScale : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldScale, IsTheLargestAtWhichTheWindowAndItsFrameFitButNeverBelowOne) {
    const HeldCase& row = GetParam();
    EXPECT_DOUBLE_EQ(HeldScaleFactor(row.factor, row.screen, row.window), row.held);
}

// On 1264 x 2000 the width decides: (1264 - 64) / 300 = 4, against 8.07 down. On 320 x 200 only
// 0.57 would fit, so 3 drops to 1 and no further, while 0.5 was below one already and stands. A
// window of size zero sets no limit.
INSTANTIATE_TEST_SUITE_P(
    Values, HeldScale,
    testing::Values(HeldCase{"unscaled", 1, {1280, 1024}, {300, 240}, 1},
                    HeldCase{"double", 2, {1280, 1024}, {300, 240}, 2},
                    HeldCase{"just_fits", 4, {1280, 1024}, {300, 240}, 4},
                    HeldCase{"height_holds_it_back", 4.05, {1280, 1024}, {300, 240}, 4},
                    HeldCase{"width_holds_it_back", 5, {1264, 2000}, {300, 240}, 4},
                    HeldCase{"xft_dpi_100000", 100000.0 / 96, {1280, 1024}, {300, 240}, 4},
                    HeldCase{"a_thousand_on_a_wide_screen", 1000, {2560, 1440}, {300, 240}, (1440.0 - 64) / 240},
                    HeldCase{"screen_smaller_than_the_window_keeps_one", 3, {320, 200}, {300, 240}, 1},
                    HeldCase{"below_one_stands", 0.5, {320, 200}, {300, 240}, 0.5},
                    HeldCase{"no_window_yet", 5, {1280, 1024}, {0, 0}, 5}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

}  // namespace
