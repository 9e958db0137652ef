// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The developer's details shown by the information windows. They are set
// when the program is configured (CMake: VENTAR_DEVELOPER, VENTAR_ICQ,
// VENTAR_EMAIL), kept as UTF-8 and shown as plain text:
// kDeveloperName, kIcqNumber, kContactEmail.
#pragma once

#include "forms/contact_values.h"
