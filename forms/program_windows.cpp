// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/program_windows.h"

#include "forms/about_window.h"
#include "forms/help_window.h"
#include "forms/main_window.h"

namespace {

// Holds the three windows from creation to destruction; the accessors lend these pointers, and the
// delete calls here end the windows' lives.
TMainWindow* mainWindow = nullptr;
TAboutWindow* aboutWindow = nullptr;
THelpWindow* helpWindow = nullptr;

}  // namespace

void CreateProgramWindows() {
    try {
        mainWindow = new TMainWindow();
        aboutWindow = new TAboutWindow();
        helpWindow = new THelpWindow();
    } catch (...) {
        // Works after a partial start too: if the Help window throws, its pointer is still null,
        // deleting it does nothing, and the other two are freed.
        DestroyProgramWindows();
        throw;
    }
}

void DestroyProgramWindows() {
    delete helpWindow;
    helpWindow = nullptr;
    delete aboutWindow;
    aboutWindow = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
}

TMainWindow* MainWindow() { return mainWindow; }
TAboutWindow* AboutWindow() { return aboutWindow; }
THelpWindow* HelpWindow() { return helpWindow; }
