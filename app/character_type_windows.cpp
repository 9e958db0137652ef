// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/character_type.h"

// The program's manifest makes UTF-8 its code page: there is nothing to
// switch.
void UseUtf8CharacterType() {}
