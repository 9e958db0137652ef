// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/application.h"

void PrepareApplication(TApplication& application) {
    Q_INIT_RESOURCE(ventar);  // the resources live in a static library
    application.SetTitle("Вентар");
    application.setApplicationName("ventar");
    application.setDesktopFileName("ru.ventar.Ventar");
    application.setWindowIcon(QIcon(":/ventar.xpm"));

    // Qt's own texts (context menus, scroll buttons) in the language of the
    // rest of the interface, whatever the user's locale.
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts);
    }
}
