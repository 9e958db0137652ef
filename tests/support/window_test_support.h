// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the window tests: the program's application object, and a
// watcher that deals with modal windows from inside their own event loop,
// so that no test ever waits for a click.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "app/application.h"
#include "app/startup.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "calc/calc.h"

// Runs `action` on the next modal window that opens (within the timeout).
// A modal window still open at the timeout is closed, and counted as unseen.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> action, int timeoutMs = 5000)
        : action_(std::move(action)), timeoutMs_(timeoutMs) {
        before_ = QApplication::activeModalWidget();
        clock_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }

    bool Seen() const { return seen_; }

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before_ && modal->isVisible()) {
            timer_.stop();
            seen_ = true;
            action_(modal);
            return;
        }
        if (clock_.elapsed() > timeoutMs_) {
            timer_.stop();
            if (modal && modal != before_) modal->close();
        }
    }

    std::function<void(QWidget*)> action_;
    int timeoutMs_;
    QPointer<QWidget> before_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool seen_ = false;
};

// The named control of a window; a missing one ends the test run at once,
// since every later step would only report the same absence.
template <class T>
T* FindControl(const QObject* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    if (!control) qFatal("no widget %s", qPrintable(name));
    return control;
}

// A main window of the test's own, made afresh (nothing chosen, nothing
// typed) and shown; true once it is the active window.
inline bool ShowFreshMainWindow(TMainWindow*& window) {
    window = new TMainWindow();
    window->show();
    return QTest::qWaitForWindowActive(window);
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

// main() of a window test: the application object as the program makes it,
// with the windows created, and the decimal separator pinned to ".".
#define VENTAR_UI_TEST_MAIN(TestClass)                              \
    int main(int argc, char** argv) {                               \
        calc::ResetArithmetic();                                    \
        calc::SetDecimalSeparator('.');                             \
        TApplication application(argc, argv);                       \
        application.setQuitOnLastWindowClosed(false);               \
        PrepareApplication(application);                            \
        CreateProgramWindows();                                              \
        TestClass test;                                             \
        const int result = QTest::qExec(&test, argc, argv);         \
        DestroyProgramWindows();                                             \
        return result;                                              \
    }
