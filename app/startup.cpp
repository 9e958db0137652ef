// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/application.h"
#include "app/regional_settings.h"
#include "widgets/look/keyboard_focus_shown.h"

void PrepareApplication(TApplication& application) {
    Q_INIT_RESOURCE(ventar);  // the resources live in a static library
    application.SetTitle("Вентар");
    application.setApplicationName("ventar");
    application.setDesktopFileName("ru.ventar.Ventar");
    application.setWindowIcon(QIcon(":/ventar.xpm"));
    FollowRegionalSettings(application);

    // Qt's own texts (context menus, scroll buttons) in the language of the
    // rest of the interface, whatever the user's locale.
    auto* qtTexts = new QTranslator(&application);
    // The Windows build carries them, since its Qt is linked in.
    if (qtTexts->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qtTexts->load("qtbase_ru", ":/translations")) {
        QApplication::installTranslator(qtTexts);
    }
    // The keyboard: the focus shown from the first key press on.
    application.installEventFilter(new TKeyboardFocusShown(&application));
}
