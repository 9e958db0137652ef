// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up steps that follow the application object's creation, and the
// end of the run, shared by the program and its window tests.
#pragma once

class TApplication;

// Title "Вентар", the program's names, its icon, and Qt's own texts in Russian.
void PrepareApplication(TApplication& application);

// Creates the main window, the About window and the Help window, in this
// order, all hidden. Throws when a window cannot be created.
void CreateForms();

// Destroys the windows, the last created first.
void DestroyForms();
