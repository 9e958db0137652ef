// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up steps that follow the application object's creation, shared
// by the program and its window tests.
#pragma once

class TApplication;

// Title "Вентар", the program's names, its icon, the regional settings
// followed, Qt's own texts in Russian, and the keyboard filters (the keys
// that type nothing, the focus shown).
void PrepareApplication(TApplication& application);
