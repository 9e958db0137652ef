// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/launch_request.h"

namespace {

// Checks which first showing of the window follows from a launcher's show command. The
// parameterized test feeds each row's number to LaunchShowFor and prints the request's name when
// the result differs. Among these rows only 3 gives Maximized and only 7 gives Minimized. Commands
// 2 and 6 minimize in Windows too, yet they give Designed here, as does -1, which is no show
// command.
struct ShowCase {
    const char* request;
    int command;
    TLaunchShow shown;
};

class LaunchShow : public testing::TestWithParam<ShowCase> {};

TEST_P(LaunchShow, FirstShowingFollowsOnlyMaximizedAndMinimizedWithoutActivation) {
    EXPECT_EQ(LaunchShowFor(GetParam().command), GetParam().shown) << GetParam().request;
}

// The show commands of Windows, by the values launchers pass.
INSTANTIATE_TEST_SUITE_P(Requests, LaunchShow,
                         testing::Values(ShowCase{"hide", 0, TLaunchShow::Designed},
                                         ShowCase{"normal", 1, TLaunchShow::Designed},
                                         ShowCase{"minimized", 2, TLaunchShow::Designed},
                                         ShowCase{"maximized", 3, TLaunchShow::Maximized},
                                         ShowCase{"no_activate", 4, TLaunchShow::Designed},
                                         ShowCase{"minimize", 6, TLaunchShow::Designed},
                                         ShowCase{"shortcut_minimized", 7, TLaunchShow::Minimized},
                                         ShowCase{"default", 10, TLaunchShow::Designed},
                                         ShowCase{"out_of_range", -1, TLaunchShow::Designed}),
                         [](const testing::TestParamInfo<ShowCase>& info) {
                             // gtest needs a unique name of letters, digits and underscores for
                             // each row, so the request text has to keep to that.
                             return std::string(info.param.request);
                         });

}  // namespace
