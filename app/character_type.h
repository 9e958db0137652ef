// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The character type (LC_CTYPE) the program runs with.
#pragma once

// When the environment's character type is not UTF-8 (no locale configured,
// LANG unset, "C" or a legacy code page), switches the character type alone
// to C.UTF-8, so that window captions reach the window system intact. Every
// other category, the numeric one with its decimal separator included,
// stays the user's. Works through the environment, so that the application
// object's own locale set-up and the programs it starts keep the choice.
// Call before the application object is created. On Windows the program's
// manifest makes UTF-8 its code page, and this does nothing.
void UseUtf8CharacterType();
