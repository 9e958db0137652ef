// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The look that Windows asks for, as Qt chooses it on the real windows
// platform (under Wine on Xvfb, with the run's Windows version and dark
// setting: VENTAR_WINE_WINDOWS, VENTAR_WINE_COLOURS): Qt's windows11 style
// on Windows 11 and windowsvista on 10; in dark mode a dark palette under
// windows11, while windowsvista, drawn from the light theme's parts, keeps
// the light one.
// That the forms keep their places, marks and readable colours under each
// is the other window tests' part, run in every setting.
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>

#include "support/fresh_main_window_test.h"

class NativeLookTest : public FreshMainWindowTest {
    Q_OBJECT

private slots:
    void styleIsWindowsOwn() {
        const bool eleven = qEnvironmentVariable("VENTAR_WINE_WINDOWS") == "11";
        QCOMPARE(QApplication::style()->name().toLower(), QString(eleven ? "windows11" : "windowsvista"));
    }

    void coloursFollowTheDarkSetting() {
        const bool darkSetting = qEnvironmentVariable("VENTAR_WINE_COLOURS") == "dark";
        QCOMPARE(QGuiApplication::styleHints()->colorScheme(),
                 darkSetting ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light);
        const bool dark = darkSetting && QApplication::style()->name().toLower() == "windows11";
        const QColor window = Form()->palette().color(QPalette::Window);
        const QColor text = Form()->palette().color(QPalette::WindowText);
        QVERIFY2((window.lightness() < text.lightness()) == dark,
                 qPrintable(QString("window %1, text %2").arg(window.name(), text.name())));
    }
};

VENTAR_UI_TEST_MAIN(NativeLookTest)
#include "native_look_test.moc"
