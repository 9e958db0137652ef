// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {

using enum TCommandLineRequest;

// Checks how command-line arguments turn into one request and what the help and version answers
// contain. Each row carries its arguments without a program name; the parameterized test hands
// them to RequestOf and compares the result. The row's name becomes part of the test's name, so it
// has to be unique and may hold only letters, digits and underscores.
struct ArgumentsCase {
    const char* name;
    std::vector<const char*> arguments;
    TCommandLineRequest request;
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLine, OnlyHelpAndVersionAreAnsweredTheRestIsIgnored) {
    EXPECT_EQ(RequestOf(GetParam().arguments), GetParam().request);
}

// The first option that is recognized decides: "--version" before "--help" gives Version. An
// option has to match as a whole, so "--help=1" gives Run, and "--" ends the search, so the
// "--help" after it gives Run as well.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(ArgumentsCase{"none", {}, Run}, ArgumentsCase{"help", {"--help"}, Help},
                    ArgumentsCase{"version", {"--version"}, Version},
                    ArgumentsCase{"after_an_ignored_one", {"file.txt", "--version"}, Version},
                    ArgumentsCase{"first_of_both_wins", {"--version", "--help"}, Version},
                    ArgumentsCase{"short_forms_are_not_ours", {"-h", "-v", "-?", "/?"}, Run},
                    ArgumentsCase{"a_prefix_is_not_the_option", {"--vers", "--helpme", "--help=1"}, Run},
                    ArgumentsCase{"qt_options_are_ignored_too", {"-platform", "offscreen"}, Run},
                    ArgumentsCase{"after_the_end_of_options", {"--", "--help"}, Run},
                    ArgumentsCase{"an_empty_argument", {""}, Run}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

TEST(CommandLineAnswers, NameBothOptionsAndTheVersion) {
    const std::string help = HelpText();
    EXPECT_NE(help.find("--help"), std::string::npos);
    EXPECT_NE(help.find("--version"), std::string::npos);
    EXPECT_EQ(help.back(), '\n');
    EXPECT_EQ(VersionText(), "ventar " VENTAR_VERSION "\n");
}

}  // namespace
