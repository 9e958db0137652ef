// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The application shell: start-up state, main window frame and menu, the
// notice dialog and the error box.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "widgets/fields/text_field.h"
#include "widgets/windows/error_box.h"
#include "widgets/windows/failure_guard.h"
#include "widgets/windows/notice.h"
#include "forms/main_window.h"
#include "forms/about_window.h"
#include "forms/help_window.h"
#include "forms/program_windows.h"
#include "forms/version.h"
#include "support/designed_forms.h"
#include "support/modal_windows.h"

namespace {

// Records every window that is shown while it lives.
class ShownWindows : public QObject {
public:
    // One entry for each show event, in order: the class name, a space and the object name.
    QStringList names;

    // A filter on the application object sees the events of every object in the main thread, so
    // windows need not be known beforehand.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget test must come first, since the cast is valid only for widgets and QWindow
        // objects get show events too. isWindow() leaves out child widgets, which are shown along
        // with their window.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            names << QString(watched->metaObject()->className()) + " " + watched->objectName();
        }
        // The filter only watches: returning true would keep the event from its receiver.
        return false;
    }
};

}  // namespace

// Qt Test runs the slots in the order of their declaration, all on the same program windows. A
// slot that hides the main window or changes the separator therefore has to put it back for those
// after it.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // Activation comes from the window system some time after show(). Later slots compare the
    // active window with the main one, so the run waits for it here.
    void initTestCase() {
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    void startsWithOnlyTheMainWindowVisible() {
        QList<QWidget*> visible;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) visible << w;
        }
        // Comparing whole lists also fails on an unexpected extra window, not just on a missing
        // main window.
        QCOMPARE(visible, QList<QWidget*>{MainWindow()});
        QVERIFY(AboutWindow() && !AboutWindow()->isVisible());
        QVERIFY(HelpWindow() && !HelpWindow()->isVisible());
        QCOMPARE(TApplication::Instance()->Title(), QString("Вентар"));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void mainWindowFrameAsDesigned() {
        QCOMPARE(MainWindow()->windowTitle(), QString("Вентар   ") + kProgramVersion);
        QCOMPARE(MainWindow()->pos(), DesignedPosition(DesignedMainForm()));
        // The designed size is that of the central widget: the window itself is taller by its menu
        // bar.
        QCOMPARE(MainWindow()->centralWidget()->size(), DesignedClientSize());
        const Qt::WindowFlags flags = MainWindow()->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        // The window may grow for a style with large tabs, but that must not raise its minimum
        // above the designed width.
        QVERIFY(MainWindow()->minimumWidth() <= DesignedClientSize().width());
    }

    // Tools and accessibility find the windows by these names.
    void windowsCarryTheirObjectNames() {
        QCOMPARE(MainWindow()->objectName(), QString("Form1"));
        QCOMPARE(AboutWindow()->objectName(), QString("Form3"));
        QCOMPARE(HelpWindow()->objectName(), QString("Form4"));
    }

    // A desktop's global menu would take "Меню" out of the window.
    void menuBarStaysInTheWindow() {
        auto* bar = MainWindow()->findChild<QMenuBar*>("MainMenu1");
        QVERIFY(bar);
        QVERIFY(!bar->isNativeMenuBar());
        QVERIFY(bar->isVisible());
        // Both rectangles are in the main window's coordinates, so they compare directly.
        QVERIFY(bar->geometry().bottom() < MainWindow()->centralWidget()->geometry().top());
    }

    void menuHoldsItsFourItemsWithoutShortcuts() {
        auto* bar = MainWindow()->findChild<QMenuBar*>("MainMenu1");
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions()[0]->text(), QString("Меню"));
        auto* menu = MainWindow()->findChild<QMenu*>("N1");
        QVERIFY(menu);
        QStringList items;
        for (QAction* action : menu->actions()) {
            items << (action->isSeparator() ? "-" : action->text());
            QVERIFY(action->shortcut().isEmpty());
            // An ampersand in an action's text would mark a mnemonic letter.
            QVERIFY(!action->text().contains('&'));
        }
        QCOMPARE(items, (QStringList{"О программе", "Справка", "-", "Выход"}));
    }

    // The callback copies what it needs out of the dialog, which is destroyed once closed. The
    // comparisons wait until afterwards, because a failing QCOMPARE inside the lambda would leave
    // only the lambda and not the test.
    void noticeShowsCaptionTextAndOneButton() {
        QString caption, text;
        QStringList buttons;
        // Starts as true so that the final check can pass only if the callback has looked at the
        // labels.
        bool hasIcon = true;
        const Opener notice("the notice", [] { ShowNotice("Выберите формулу для расчета!"); });
        const bool opened = OpenModal(notice, [&](QWidget* dialog) {
            caption = dialog->windowTitle();
            text = dialog->findChild<QLabel*>("Message")->text();
            for (auto* b : dialog->findChildren<QPushButton*>()) buttons << b->text();
            hasIcon = false;
            for (auto* l : dialog->findChildren<QLabel*>()) hasIcon |= !l->pixmap().isNull();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        if (!opened) return;
        QCOMPARE(caption, QString("Вентар"));
        QCOMPARE(text, QString("Выберите формулу для расчета!"));
        QCOMPARE(buttons, QStringList{"OK"});
        QVERIFY(!hasIcon);
    }

    void noticeClosesEveryWay_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("button click") << 2;
        QTest::newRow("close request") << 3;
        QTest::newRow("Space on the button") << 4;
    }
    void noticeClosesEveryWay() {
        QFETCH(int, way);
        // QPointer turns null when its widget is destroyed, which tells a destroyed dialog from
        // one that is merely hidden.
        QPointer<QWidget> shown;
        const bool opened = OpenModal({"the notice", [] { ShowNotice("x"); }}, [&](QWidget* dialog) {
            shown = dialog;
            auto* ok = dialog->findChild<QPushButton*>("OK");
            switch (way) {
            // Enter and Escape go to the dialog itself, so it has to act on them without the
            // button being addressed; Space goes to the button.
            case 0: QTest::keyClick(dialog, Qt::Key_Return); break;
            case 1: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case 2: QTest::mouseClick(ok, Qt::LeftButton); break;
            case 3: dialog->close(); break;
            case 4: QTest::keyClick(ok, Qt::Key_Space); break;
            }
        });
        if (!opened) return;
        QVERIFY(shown.isNull());  // closed and destroyed
        // The main window becomes active again only through later events, so the comparison is
        // retried.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainWindow()));
    }

    void noticeSizedAndCentred() {
        QRect geometry;
        QRect buttonRect, textRect;
        const Opener notice("the notice", [] { ShowNotice("Выберите формулу для расчета!"); });
        const bool opened = OpenModal(notice, [&](QWidget* dialog) {
            geometry = dialog->frameGeometry();
            buttonRect = dialog->findChild<QPushButton*>("OK")->geometry();
            textRect = dialog->findChild<QLabel*>("Message")->geometry();
            dialog->close();
        });
        if (!opened) return;
        const QRect screen = MainWindow()->screen()->geometry();
        // QRect::center() rounds to whole pixels, so a window centred exactly may still differ by
        // one. The frame is measured, not just the client area.
        QVERIFY(qAbs(geometry.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(geometry.center().y() - screen.center().y()) <= 1);
        QVERIFY(textRect.bottom() < buttonRect.top());
        QVERIFY(qAbs(buttonRect.center().x() - textRect.center().x()) <= 1);
        QVERIFY(textRect.width() > 0 && textRect.height() > 0);
    }

    // The zero in the second row makes EvaluateFormula throw. The exception leaves the handler
    // before afterThrow is set, and Guarded turns it into the error box instead of letting it
    // reach the event loop. Guarded returns a callable, hence the call at its end.
    void failureInAHandlerShowsTheErrorBoxAndTheRunGoesOn() {
        QString caption, text;
        bool icon = false;
        bool afterThrow = false;
        const Opener failure("a division by zero in a handler", [&] {
            Guarded([&] {
                calc::EvaluateFormula(calc::qtCurrent, 1, "5", "0", "");
                afterThrow = true;
            })();
        });
        const bool opened = OpenModal(failure, [&](QWidget* dialog) {
            auto* box = qobject_cast<TErrorBox*>(dialog);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->Text();
            auto* picture = box->findChild<QLabel*>("Icon");
            // The null test comes first, so a missing icon label fails the check below rather than
            // crashing.
            icon = picture && !picture->pixmap().isNull();
            QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
            QTest::keyClick(box, Qt::Key_Return);
        });
        if (!opened) return;
        QVERIFY(!afterThrow);
        QCOMPARE(caption, QString("Вентар"));
        QCOMPARE(text, QString("Floating point division by zero."));
        QVERIFY(icon);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainWindow()));
    }

    void typedMarkupIsShownLiterally() {
        QString text;
        const Opener failure("a markup text that is no number",
                             [] { Guarded([] { calc::ParseNumber("<b>x</b><img src=a>"); })(); });
        // ParseNumber's error quotes the typed text, so the markup reaches the box. ShownText() is
        // compared because a label that took it for rich text would show a bold x without the
        // tags.
        const bool opened = OpenModal(failure, [&](QWidget* dialog) {
            text = qobject_cast<TErrorBox*>(dialog)->ShownText();
            dialog->close();
        });
        if (!opened) return;
        // The full stop comes from the box: the parser's own message ends at "value".
        QCOMPARE(text, QString("'<b>x</b><img src=a>' is not a valid floating point value."));
    }

    // The silent abort ends the handler and shows no window at all: neither
    // a modal box nor anything else that appears while the failure is
    // handled or just after.
    void abortShowsNothing() {
        ShownWindows shown;
        QStringList modals;
        ModalWatcher watcher(
            [&](QWidget* dialog) {
                // Noted before closing; without the close, an unexpected modal box would hold up
                // the test.
                modals << QString(dialog->metaObject()->className());
                dialog->close();
            },
            300);
        bool entered = false;
        Guarded([&] {
            entered = true;
            throw calc::EAbort();
        })();
        // Runs the event loop for a moment, so that a window shown by a queued event is recorded
        // too.
        QTest::qWait(50);
        // Shows that the handler really ran; otherwise the empty lists would prove nothing.
        QVERIFY(entered);
        QCOMPARE(modals, QStringList());
        QCOMPARE(shown.names, QStringList());
        QVERIFY(!watcher.Seen());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainWindow()));
    }

    void localeChangeReloadsTheSeparator() {
#ifdef Q_OS_WIN
        QSKIP("Windows tells of a change by its broadcasts: settings_broadcast_test");
#endif
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "ru_RU.UTF-8");
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the separator can be read on the next
        // line.
        QApplication::sendEvent(TApplication::Instance(), &change);
        // Kept in a local so that the environment and the separator are restored before the
        // comparison. A failing QCOMPARE returns at once and would leave the comma to later slots.
        const char reloaded = calc::DecimalSeparator();
        qputenv("LC_ALL", saved);
        calc::SetDecimalSeparator('.');
        QCOMPARE(reloaded, ',');
    }

    void exitItemClosesTheMainWindow() {
        QAction* exit = MainWindow()->findChild<QAction*>("N5");
        QVERIFY(exit);
        // trigger() runs the connected handler directly: Quit() calls close(), and closeEvent lets
        // it through as no modal window is open.
        exit->trigger();
        QVERIFY(!MainWindow()->isVisible());
        // Closing hides the window but leaves the object alive, so it can be shown again for
        // whatever runs next.
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code that moc generates for it has to be
// included at the end, after the full declaration.
VENTAR_UI_TEST_MAIN(ShellTest)
#include "shell_test.moc"
