// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "support/calc/separator_scope.h"

namespace {

// Runs each test with a thread locale of its own and restores the one the
// test started with.
class ThreadLocale : public testing::Test {
protected:
    void TearDown() override { SetThreadLocale(saved_); }

    static char LoadedWith(LANGID language) {
        EXPECT_TRUE(SetThreadLocale(MAKELCID(language, SORT_DEFAULT)));
        calc::LoadDecimalSeparator();
        return calc::DecimalSeparator();
    }

    SeparatorScope keep_{'.'};

private:
    LCID saved_ = GetThreadLocale();
};

TEST_F(ThreadLocale, ReadsTheCommaOfRussian) {
    EXPECT_EQ(LoadedWith(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA)), ',');
}

TEST_F(ThreadLocale, ReadsThePointOfUsEnglish) {
    calc::SetDecimalSeparator(',');
    EXPECT_EQ(LoadedWith(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), '.');
}

TEST_F(ThreadLocale, ReloadChangesOnlyLaterConversions) {
    LoadedWith(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    EXPECT_EQ(calc::ParseNumber("1,5"), 1.5);
    EXPECT_EQ(calc::FormatNumber(0.5), "0,5");
    LoadedWith(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK));
    EXPECT_EQ(calc::ParseNumber("1.5"), 1.5);
    EXPECT_THROW(calc::ParseNumber("1,5"), calc::EConvertError);
}

}  // namespace
