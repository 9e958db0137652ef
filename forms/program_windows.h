// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's three windows, alive from start-up to the end of the run.
#pragma once

class TMainWindow;
class TAboutWindow;
class THelpWindow;

// Creates the main window, the About window and the Help window, in this
// order, all hidden. Throws when a window cannot be created; the windows
// made before it are destroyed again.
void CreateProgramWindows();

// Destroys the windows, the last created first.
void DestroyProgramWindows();

// The windows while they exist, else null.
TMainWindow* MainWindow();
TAboutWindow* AboutWindow();
THelpWindow* HelpWindow();
