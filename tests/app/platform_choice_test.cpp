// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/platform_choice.h"

namespace {

// Checks which Qt platform is chosen from the user's own choice and the two display settings. An X
// display without a user choice puts xcb first, and a Wayland display beside it is added as the
// fallback: ":0" with "wayland-0" gives "xcb;wayland", which Qt tries from left to right. In the
// rows where the user chose, or where there is no X display, the result is empty.
struct SessionCase {
    const char* name;
    const char* userChoice;
    const char* x11Display;
    const char* waylandDisplay;
    const char* platform;
};

class PlatformChoice : public testing::TestWithParam<SessionCase> {};

TEST_P(PlatformChoice, XWhereThereIsAnXServerUnlessTheUserChose) {
    const SessionCase& session = GetParam();
    EXPECT_EQ(ChosenPlatform(session.userChoice, session.x11Display, session.waylandDisplay), session.platform);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(SessionCase{"x11_only", "", ":0", "", "xcb"},
                    SessionCase{"xwayland_beside_wayland", "", ":0", "wayland-0", "xcb;wayland"},
                    SessionCase{"wayland_only", "", "", "wayland-0", ""},
                    SessionCase{"no_display_at_all", "", "", "", ""},
                    SessionCase{"user_chose_wayland", "wayland", ":0", "wayland-0", ""},
                    SessionCase{"user_chose_offscreen", "offscreen", ":0", "", ""},
                    SessionCase{"remote_x_display", "", "host:10.0", "", "xcb"}),
    [](const testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

}  // namespace
