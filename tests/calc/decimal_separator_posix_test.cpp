// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "calc/calc.h"
#include "support/calc/separator_scope.h"

namespace {

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    // All three variables are cleared, since one left over from the shell could outrank the one a
    // test sets: LC_ALL goes before LC_NUMERIC, and that before LANG.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied into a string before unsetenv, which may invalidate the pointer. A variable
            // that was unset gets no entry, and TearDown then unsets it again.
            if (value) saved_[name] = value;
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const char* name : kNames) {
            auto it = saved_.find(name);
            if (it == saved_.end())
                unsetenv(name);
            else
                setenv(name, it->second.c_str(), 1);
        }
    }
    // The variable stays set after the call, so several calls in one test add up.
    static char LoadedWith(const char* name, const char* value) {
        setenv(name, value, 1);
        calc::LoadDecimalSeparator();
        return calc::DecimalSeparator();
    }

    SeparatorScope keep_{'.'};

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::map<std::string, std::string> saved_;
};

// The test command generates ru_RU.UTF-8, whose separator is ",".
TEST_F(LocaleEnvironment, ReadsTheCommaOfARussianLocale) { EXPECT_EQ(LoadedWith("LC_ALL", "ru_RU.UTF-8"), ','); }

TEST_F(LocaleEnvironment, LcNumericAndLangCountWhenLcAllIsUnset) {
    EXPECT_EQ(LoadedWith("LANG", "ru_RU.UTF-8"), ',');
    // LANG still names the Russian locale here, so the dot shows that LC_NUMERIC outranks it.
    EXPECT_EQ(LoadedWith("LC_NUMERIC", "C"), '.');
}

TEST_F(LocaleEnvironment, LcAllOverridesTheOthers) {
    setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
    EXPECT_EQ(LoadedWith("LC_ALL", "C.UTF-8"), '.');
}

TEST_F(LocaleEnvironment, UnknownLocaleFallsBackToDot) {
    // Starting from a comma proves that the dot comes from the load and was not simply left in
    // place.
    calc::SetDecimalSeparator(',');
    EXPECT_EQ(LoadedWith("LC_ALL", "xx_NOWHERE.UTF-8"), '.');
}

TEST_F(LocaleEnvironment, ReloadChangesOnlyLaterConversions) {
    LoadedWith("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(calc::ParseNumber("1,5"), 1.5);
    LoadedWith("LC_ALL", "C");
    EXPECT_EQ(calc::ParseNumber("1.5"), 1.5);
    EXPECT_THROW(calc::ParseNumber("1,5"), calc::EConvertError);
}

}  // namespace
