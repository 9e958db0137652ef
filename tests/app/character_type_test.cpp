// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a UTF-8 locale the character type alone becomes C.UTF-8; the
// numeric locale, and with it the decimal separator, stays the user's.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <map>
#include <string>

#include "app/character_type.h"
#include "calc/calc.h"

namespace {

// Runs UseUtf8CharacterType under one prepared environment per case, then checks the codeset in
// effect, the variables left behind and the decimal separator loaded afterwards. The fixture
// clears these variables before a case and puts them back after it, so neither the caller's locale
// settings nor an earlier case decides the outcome.
const char* const kVariables[] = {"LANG", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME"};

struct Case {
    const char* name;
    std::map<std::string, std::string> environment;  // everything else unset
    // Only the variables named here are compared; a case says nothing about the others.
    std::map<std::string, std::string> after;  // "" for unset
    char separator;
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty both read as "", so an expected "" accepts either.
    return value ? value : "";
}

class CharacterTypeTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            saved_[name] = Variable(name);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value.empty()) {
                unsetenv(name.c_str());
            } else {
                setenv(name.c_str(), value.c_str(), 1);
            }
        }
        // Restoring the variables does not change a locale already in effect, so the process is
        // set back separately.
        std::setlocale(LC_ALL, "C");
    }
    std::map<std::string, std::string> saved_;
};

TEST_P(CharacterTypeTest, UsesUtf8CharacterTypeAndKeepsTheNumericLocale) {
    const Case& c = GetParam();
    for (const auto& [name, value] : c.environment) setenv(name.c_str(), value.c_str(), 1);
    UseUtf8CharacterType();
    // Asks the C library rather than the environment, so a changed variable alone would not pass.
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    for (const auto& [name, value] : c.after) EXPECT_EQ(Variable(name.c_str()), value) << name;
    // Loaded only after the character type is switched, to show that the switch left the numeric
    // locale as the environment chose it.
    calc::LoadDecimalSeparator();
    EXPECT_EQ(calc::DecimalSeparator(), c.separator);
}

// LcAllWithoutUtf8 is the subtle case: LC_ALL=C outranks LC_NUMERIC=ru_RU.UTF-8, so once LC_ALL is
// gone its "C" must stand in LC_NUMERIC and LC_TIME, and the separator is '.' rather than ','.
INSTANTIATE_TEST_SUITE_P(
    Environments, CharacterTypeTest,
    testing::Values(Case{"NoLocaleAtAll", {}, {{"LC_CTYPE", "C.UTF-8"}, {"LC_ALL", ""}, {"LANG", ""}}, '.'},
                    Case{"PosixLang", {{"LANG", "C"}}, {{"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}, '.'},
                    Case{"NumericOnly",
                         {{"LC_NUMERIC", "ru_RU.UTF-8"}},
                         {{"LC_CTYPE", "C.UTF-8"}, {"LC_NUMERIC", "ru_RU.UTF-8"}},
                         ','},
                    Case{"LcAllWithoutUtf8",
                         {{"LC_ALL", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}},
                         {{"LC_ALL", ""}, {"LC_CTYPE", "C.UTF-8"}, {"LC_NUMERIC", "C"}, {"LC_TIME", "C"}},
                         '.'},
                    Case{"Utf8LocaleUntouched",
                         {{"LC_ALL", "ru_RU.UTF-8"}},
                         {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_CTYPE", ""}},
                         ','}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
