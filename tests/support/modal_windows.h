// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal windows in the window tests, dealt with from inside their own event
// loop, so that no test ever waits for a click: the watcher, and OpenModal,
// which opens one and runs the test's steps on it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "support/window_test_support.h"

// Runs `action` on the next modal window that opens (within the timeout).
// A modal window still open at the timeout is closed, and counted as unseen.
// One that the action leaves open is closed too, after a grace period, and
// the test fails naming it at the line that made the watcher: a window that
// no longer closes fails in seconds instead of holding its test until the
// function timeout ends the program. (The line comes from GCC's and Clang's
// builtins: std::source_location needs Clang 15 with GCC's library.)
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> action, int timeoutMs = 5000,
                          const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : action_(std::move(action)), timeoutMs_(timeoutMs), file_(file), line_(line) {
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
    // grace period, it is ended, and the test fails. The dialog's own end
    // first, which also gives back what the window took (the activation, so
    // that the next test starts as usual); where that leaves it open, the
    // way every dialog's base class ends one, whatever the window does.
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
            dialog->done(QDialog::Rejected);
            if (dialog->isVisible()) dialog->QDialog::done(QDialog::Rejected);
        } else {
            acted_->hide();
        }
        QTest::qFail(qPrintable(name), file_, line_);
    }

    std::function<void(QWidget*)> action_;
    int timeoutMs_;
    const char* file_;
    int line_;
    QPointer<QWidget> before_;
    QPointer<QWidget> acted_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool seen_ = false;
};

// What opens a modal window, and what a failure calls it when none opens.
struct Opener {
    Opener(QString what, std::function<void()> open) : what(std::move(what)), open(std::move(open)) {}

    QString what;
    std::function<void()> open;
};

// The window's menu item, triggered as a click on it triggers it.
inline Opener MenuItem(const QWidget* window, const QString& name) {
    QAction* item = FindControl<QAction>(window, name);
    return {QString("the menu item %1 (\"%2\")").arg(name, item->text()), [item] { item->trigger(); }};
}

// A left click on the control.
inline Opener ClickOn(QWidget* control) {
    return {QString("a click on %1").arg(control->objectName()),
            [control] { QTest::mouseClick(control, Qt::LeftButton); }};
}

// Runs `opener`, and `inside` on the modal window that it opens while that
// window is open; `inside` must close it (the watcher above ends one that
// stays open). False when no window opened; the test goes on.
inline bool OpenModalIfAny(const Opener& opener, const std::function<void(QWidget*)>& inside, int timeoutMs = 5000,
                           const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    ModalWatcher watcher(inside, timeoutMs, file, line);
    opener.open();
    return watcher.Seen();
}

// The same for an opener that must open a window: when none opened, the
// test fails naming the opener at the caller's line, unless a step of the
// opener failed and said why. A caller that cannot go on without the window
// returns on false, as QVERIFY would.
inline bool OpenModal(const Opener& opener, const std::function<void(QWidget*)>& inside, int timeoutMs = 5000,
                      const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    const bool failedBefore = QTest::currentTestFailed();
    if (OpenModalIfAny(opener, inside, timeoutMs, file, line)) return true;
    if (failedBefore || !QTest::currentTestFailed()) {
        QTest::qFail(qPrintable(opener.what + " opened no modal window"), file, line);
    }
    return false;
}
