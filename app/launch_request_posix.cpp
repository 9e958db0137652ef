// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/launch_request.h"

TLaunchShow LaunchShowRequest() { return TLaunchShow::Designed; }
