// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

void PrepareWindowSystem() {}
