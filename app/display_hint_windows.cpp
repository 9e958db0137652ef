// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_hint.h"

std::string MissingDisplayReason() { return {}; }
