// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of Qt's window-system platforms the program asks for. Where a
// session offers both an X server and a Wayland compositor (XWayland), Qt
// would take Wayland, where the compositor places every window and a modal
// window can be sent away for good; through X the designed places hold and
// the modal windows go down and come back with the main window.
#pragma once

#include <string>
#include <string_view>

// The platform for Qt's -platform option: X first, Wayland behind it, when
// an X display is named (DISPLAY); empty where Qt's own choice stands: the
// user chose (QT_QPA_PLATFORM), or there is no X server to use.
std::string ChosenPlatform(std::string_view userChoice, std::string_view x11Display,
                           std::string_view waylandDisplay);
