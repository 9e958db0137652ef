// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <QByteArray>
#include <QtGlobal>

#include "app/window_system.h"

void PrepareWindowSystem() {
    // Wine's GDI leaves out the first "I" of a text drawn by Qt's GDI font
    // engine ("I = U\R" shows "= U\R"); Qt's FreeType engine draws it. Wine
    // alone has this entry point. The user's own choice of platform stands.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool underWine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    if (underWine && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("windows:fontengine=freetype"));
    }
}
