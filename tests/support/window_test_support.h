// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the window tests: the program's application object, named
// controls, the focus and typing. Modal windows: modal_windows.h; a main
// window of each test function's own: fresh_main_window_test.h.
#pragma once

#include <QApplication>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>
#include <QtTest>

#include "app/application.h"
#include "app/startup.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "calc/calc.h"

// The named control of a window; a missing one ends the test run at once,
// since every later step would only report the same absence.
template <class T>
T* FindControl(const QObject* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    if (!control) qFatal("no widget %s", qPrintable(name));
    return control;
}

// The object name of the widget with the keyboard focus; the tab strip and
// the menu bar by what they are.
inline QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "(none)";
    if (qobject_cast<QTabBar*>(focus)) return "tabs";
    if (qobject_cast<QMenuBar*>(focus)) return "menu bar";
    return focus->objectName();
}

// Sends a key press and release with the given text (QTest::keyClicks cannot
// type outside Latin-1 on this Qt).
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Moves the pointer onto a point of a widget as a mouse does, by the window
// system's own move event. QTest's widget overload only sets the cursor's
// position and leaves the move to the platform, which Wine 10 never sends.
inline void PointerOnto(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, at));
}

// main() of a window test: the application object as the program makes it,
// with the windows created, and the decimal separator pinned to ".".
#define VENTAR_UI_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                       \
        calc::ResetArithmetic();                            \
        calc::SetDecimalSeparator('.');                     \
        TApplication application(argc, argv);               \
        application.setQuitOnLastWindowClosed(false);       \
        PrepareApplication(application);                    \
        CreateProgramWindows();                             \
        TestClass test;                                     \
        const int result = QTest::qExec(&test, argc, argv); \
        DestroyProgramWindows();                            \
        return result;                                      \
    }
