// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>

#include "app/platform_choice.h"
#include "app/window_system.h"

// Passes the three environment variables that bear on the platform to ChosenPlatform, an unset one
// as an empty string.
std::string ChosenWindowSystem() {
    return ChosenPlatform(qgetenv("QT_QPA_PLATFORM").toStdString(), qgetenv("DISPLAY").toStdString(),
                          qgetenv("WAYLAND_DISPLAY").toStdString());
}
