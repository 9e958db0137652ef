// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window system needs before the application object exists.
#pragma once

// Under Wine, Qt's FreeType font engine instead of GDI's; nothing elsewhere.
void PrepareWindowSystem();
