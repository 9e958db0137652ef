// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the window tests: the program's application object, and a
// watcher that deals with modal windows from inside their own event loop,
// so that no test ever waits for a click.
#pragma once

#include <QApplication>
#include <QDialog>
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
// One that the action leaves open is closed too, after a grace period, and
// the test fails naming it: a window that no longer closes fails in seconds
// instead of holding its test until the function timeout ends the program.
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
    // How long a window may take to close after the action.
    static constexpr int kClosingGraceMs = 3000;

    void Tick() {
        if (seen_) {
            WatchTheClosing();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before_ && modal->isVisible()) {
            seen_ = true;
            acted_ = modal;
            action_(modal);
            clock_.restart();
            return;
        }
        if (clock_.elapsed() > timeoutMs_) {
            timer_.stop();
            if (modal && modal != before_) modal->close();
        }
    }

    // After the action: done once its window is gone; still open after the
    // grace period, it is ended the way every dialog's base class ends one,
    // whatever the window does with a close request, and the test fails.
    void WatchTheClosing() {
        if (!acted_ || !acted_->isVisible()) {
            timer_.stop();
            return;
        }
        if (clock_.elapsed() <= kClosingGraceMs) return;
        timer_.stop();
        const QString name = QString("the modal window \"%1\" (%2) stayed open after the test's action")
                                 .arg(acted_->windowTitle(), acted_->objectName());
        if (auto* dialog = qobject_cast<QDialog*>(acted_.data())) {
            dialog->QDialog::done(QDialog::Rejected);
        } else {
            acted_->hide();
        }
        QTest::qFail(qPrintable(name), __FILE__, __LINE__);
    }

    std::function<void(QWidget*)> action_;
    int timeoutMs_;
    QPointer<QWidget> before_;
    QPointer<QWidget> acted_;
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
