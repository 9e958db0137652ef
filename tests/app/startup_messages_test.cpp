// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a start that fails says, and which held messages a start that works
// still shows, over Qt's messages as Qt 6.4 gives them.
#include <gtest/gtest.h>

#include "app/startup_messages.h"

namespace {

// Feeds sample Qt messages, each with a type, a category and a text, to CannotStartLines and
// WorthShowingAfterStart. The constants are shared by the tests, which combine them in the order a
// failing start would give them, the fatal message last. A missing plugin outweighs a missing
// display, and a missing display outweighs the failed connection.
const TQtMessage kNoConnection{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :99"};
const TQtMessage kPluginNotLoaded{
    QtWarningMsg, "qt.qpa.plugin",
    R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"};
const TQtMessage kPluginNotFound{QtWarningMsg, "default",
                                 R"(Could not find the Qt platform plugin "nosuch" in "")"};
const TQtMessage kNoPlugin{QtFatalMsg, "default",
                           "This application failed to start because no Qt platform plugin could be initialized. "
                           "Reinstalling the application may fix this problem."};

// The reason passed in replaces all three messages, so one line remains.
TEST(CannotStart, WithoutADisplaySaysSoAlone) {
    EXPECT_EQ(CannotStartLines("neither DISPLAY nor WAYLAND_DISPLAY is set",
                               {kNoConnection, kPluginNotLoaded, kNoPlugin}),
              QStringList{"ventar: cannot start: neither DISPLAY nor WAYLAND_DISPLAY is set"});
}

// Without a reason passed in, the text of the connection message follows the prefix, and both
// plugin messages are dropped.
TEST(CannotStart, AnUnreachableDisplayIsNamedWithoutTheAdviceToReinstall) {
    EXPECT_EQ(CannotStartLines("", {kNoConnection, kPluginNotLoaded, kNoPlugin}),
              QStringList{"ventar: cannot start: could not connect to display :99"});
}

TEST(CannotStart, AMissingPluginKeepsQtsOwnWordsWithOrWithoutADisplay) {
    EXPECT_EQ(CannotStartLines("neither DISPLAY nor WAYLAND_DISPLAY is set", {kPluginNotFound, kNoPlugin}),
              CannotStartLines("", {kPluginNotFound, kNoPlugin}));
    const QStringList lines = CannotStartLines("", {kPluginNotFound, kNoPlugin});
    // An ASSERT, since the indexing below needs all three lines: the bare prefix, then one for
    // each message.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "ventar: cannot start:");
    EXPECT_TRUE(lines[1].contains(kPluginNotFound.text)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(kNoPlugin.text)) << lines[2].toStdString();
}

// The first two messages share type, category and the "QStandardPaths:" opening, so the choice has
// to depend on the words after it.
TEST(AfterStart, QtsRuntimeFolderNoticeAloneIsLeftOut) {
    EXPECT_FALSE(WorthShowingAfterStart(
        {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"}));
    EXPECT_TRUE(WorthShowingAfterStart(
        {QtWarningMsg, "default",
         "QStandardPaths: runtime directory '/tmp/r' is not owned by UID 0, but a directory "
         "permissions 0777 owned by UID 1000 GID 1000"}));
    EXPECT_TRUE(WorthShowingAfterStart(kPluginNotLoaded));
}

}  // namespace
