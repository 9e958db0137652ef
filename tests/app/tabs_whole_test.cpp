// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under a real window manager, at the style and scale the
// run is given (QT_STYLE_OVERRIDE, QT_SCALE_FACTOR): once the manager has
// sized it, every tab of the strip is whole and the strip does not scroll.
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "support/window_test_support.h"

#include <xcb/xcb.h>

class TabsWholeTest : public QObject {
    Q_OBJECT

private slots:
    void everyTabWholeOnceTheWindowManagerSizedTheWindow() {
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
        // The manager sizes the window before it maps it; a round trip and
        // the events it brings leave Qt with the size the manager chose.
        xcb_connection_t* x = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        QCoreApplication::processEvents();

        const QTabBar* bar = FindControl<QTabWidget>(MainWindow(), "PageControl2")->tabBar();
        const QString where = QString("%1 at scale %2, window %3 wide")
                                  .arg(QApplication::style()->name(), qEnvironmentVariable("QT_SCALE_FACTOR", "1"))
                                  .arg(MainWindow()->width());
        for (const QToolButton* scroll : bar->findChildren<QToolButton*>()) {
            QVERIFY2(!scroll->isVisible(), qPrintable("the tab strip scrolls: " + where));
        }
        for (int i = 0; i < bar->count(); ++i) {
            QVERIFY2(bar->rect().contains(bar->tabRect(i)),
                     qPrintable(QString("tab \"%1\" cut: ").arg(bar->tabText(i)) + where));
        }
    }
};

VENTAR_UI_TEST_MAIN(TabsWholeTest)
#include "tabs_whole_test.moc"
