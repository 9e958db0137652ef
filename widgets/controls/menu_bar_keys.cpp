// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/controls/menu_bar_keys.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

// Adds an F10 shortcut to the bar's window that activates the first visible, enabled action that
// is not a separator, searched for at each press; if there is none, nothing happens.
void OpenMenuBarWithF10(QMenuBar* bar) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* action : bar->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                bar->setActiveAction(action);
                return;
            }
        }
    });
}
