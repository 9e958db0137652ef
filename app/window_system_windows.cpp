// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <QtGlobal>

#include "app/window_system.h"

std::string ChosenWindowSystem() {
    // Wine's GDI leaves out the first "I" of a text drawn by Qt's GDI font
    // engine ("I = U\R" shows "= U\R"); Qt's FreeType engine draws it. Wine
    // alone has this entry point.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool underWine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    if (underWine && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return "windows:fontengine=freetype";
    return {};
}
