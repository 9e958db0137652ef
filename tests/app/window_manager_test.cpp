// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under a real window manager (openbox on Xvfb, two monitors of
// 1024 x 768 side by side): where the information windows and the notice
// open, whose they are, a minimized modal window, and the e-mail link's road
// to xdg-open.
#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "widgets/windows/failure_guard.h"
#include "widgets/windows/notice.h"
#include "forms/main_window.h"
#include "forms/about_window.h"
#include "forms/help_window.h"
#include "forms/program_windows.h"
#include "support/designed_forms.h"
#include "support/modal_windows.h"

#include <xcb/xcb.h>

namespace {

// Asks the window manager through xdotool, as a taskbar or a pager would.
bool Xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

QString Id(QWidget* window) { return QString::number(window->winId()); }

QWidget* ActiveOnX() {
    QProcess xdotool;
    xdotool.start("xdotool", {"getactivewindow"});
    xdotool.waitForFinished();
    const WId id = xdotool.readAllStandardOutput().trimmed().toULongLong();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->internalWinId() == id) return window;
    }
    return nullptr;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The outer frame as the window manager has drawn it: the client area's
// place on the screen and the frame's extents (_NET_FRAME_EXTENTS).
QRect FrameOnX(QWidget* window) {
    const QString info = Run("xwininfo", {"-id", Id(window)});
    const QString extents = Run("xprop", {"-id", Id(window), "_NET_FRAME_EXTENTS"});
    auto number = [&info](const QString& label) {
        const QRegularExpression pattern(label + ":\\s*(-?\\d+)");
        return pattern.match(info).captured(1).toInt();
    };
    const QRegularExpressionMatch sides = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)").match(extents);
    if (!info.contains("IsViewable") || !sides.hasMatch()) return {};
    const int left = sides.captured(1).toInt(), right = sides.captured(2).toInt();
    const int top = sides.captured(3).toInt(), bottom = sides.captured(4).toInt();
    return QRect(number("Absolute upper-left X") - left, number("Absolute upper-left Y") - top,
                 number("Width") + left + right, number("Height") + top + bottom);
}

// Waits until the window manager has framed the window and the frame stands
// still; returns it.
QRect SettledFrameOnX(QWidget* window) {
    QRect last;
    QRect now;
    (void)QTest::qWaitFor(
        [&] {
            now = FrameOnX(window);
            const bool settled = now.isValid() && now == last;
            last = now;
            if (!settled) QTest::qWait(30);
            return settled;
        },
        5000);
    return now;
}

// Whether the window manager has minimized the window (ICCCM WM_STATE).
bool IconicOnX(QWidget* window) {
    QProcess xprop;
    xprop.start("xprop", {"-id", Id(window), "WM_STATE"});
    xprop.waitForFinished();
    return xprop.readAllStandardOutput().contains("Iconic");
}

// The window the X server last moved the focus into, as the program has
// read its events.
class FocusOnX : public QAbstractNativeEventFilter {
public:
    FocusOnX() { qApp->installNativeEventFilter(this); }
    ~FocusOnX() override { qApp->removeNativeEventFilter(this); }
    FocusOnX(const FocusOnX&) = delete;
    FocusOnX& operator=(const FocusOnX&) = delete;

    WId Window() const { return window_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_FOCUS_IN) {
            window_ = static_cast<const xcb_focus_in_event_t*>(message)->event;
        }
        return false;
    }

private:
    WId window_ = 0;
};

// Waits until the modal window has the focus as the X server reports it to
// the program, then until the server has handled every request the program
// made so far. Qt may count the modal window active before the blocked
// window's FocusOut arrives, and on that FocusOut it asks the window manager
// once more to activate the modal window (QXcbWindow relays the focus to it):
// a minimize or an activation asked for before that request reaches the
// window manager would be undone by it.
bool FocusSettledOn(const FocusOnX& focus, QWidget* modal) {
    if (!QTest::qWaitFor([&] { return focus.Window() == modal->internalWinId() && modal->isActiveWindow(); },
                         5000)) {
        return false;
    }
    xcb_connection_t* x = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // a round trip
    return true;
}

// The main window at its designed place on the left monitor, and at the
// same place on the right one (1024 wide, the left monitor's width).
QPoint MainOnLeft() { return DesignedPosition(DesignedMainForm()); }
QPoint MainOnRight() { return MainOnLeft() + QPoint(1024, 0); }
QPoint OnRight(const QPoint& place) { return place + QPoint(1024, 0); }

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    // Shows the main window at `place` and waits until it is active.
    static bool MainWindowAt(const QPoint& place) {
        MainWindow()->move(place);
        MainWindow()->showNormal();
        MainWindow()->raise();
        MainWindow()->activateWindow();
        // Qt takes the place at once; the window manager frames the window
        // there later, and its events until then may tell Qt the old place.
        return QTest::qWaitFor(
            [&] {
                return MainWindow()->isActiveWindow() && SettledFrameOnX(MainWindow()).topLeft() == place &&
                       MainWindow()->pos() == place;
            },
            5000);
    }

    // What opens `what` ("N3", "N4", "notice", "error") from the main window.
    static Opener Opening(const QString& what) {
        if (what == "notice") return {"the notice", [] { ShowNotice("Выберите формулу для расчета!"); }};
        if (what == "error") {
            return {"the error box",
                    [] { Guarded([] { calc::EvaluateFormula(calc::qtCurrent, 1, "5", "0", ""); })(); }};
        }
        return MenuItem(MainWindow(), what);
    }

    // Opens `what`; `inside` runs while it is open, and the window is closed
    // after.
    static bool Open(const QString& what, const std::function<void(QWidget*)>& inside) {
        return OpenModal(Opening(what), [&](QWidget* window) {
            inside(window);
            if (auto* form = qobject_cast<TInformationWindow*>(window)) {
                form->CloseRequest();
            } else {
                window->close();
            }
        });
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(MainWindowAt(MainOnLeft()));
    }

    // Each showing follows the active window's monitor; rows run in order,
    // since a window reopens where it was last hidden.
    void informationWindowsOpenOnTheActiveWindowsMonitor_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QPoint>("leftAt");  // where the window was left; null: untouched
        QTest::addColumn<QPoint>("opensAt");
        QTest::addColumn<bool>("pulledLeft");
        const QPoint about = DesignedPosition(DesignedAboutForm());
        const QPoint help = DesignedPosition(DesignedHelpForm());
        QTest::newRow("About, main window on the left") << "N3" << MainOnLeft() << QPoint() << about << false;
        QTest::newRow("About, main window on the right")
            << "N3" << MainOnRight() << about << OnRight(about) << false;
        QTest::newRow("About back with the main window on the left")
            << "N3" << MainOnLeft() << OnRight(about) << about << false;
        QTest::newRow("About across the edge, pulled onto the right monitor")
            << "N3" << MainOnRight() << QPoint(900, about.y()) << QPoint() << true;
        QTest::newRow("Help, main window on the right")
            << "N4" << MainOnRight() << QPoint() << OnRight(help) << false;
        QTest::newRow("Help stays where it was left on the main window's monitor")
            << "N4" << MainOnRight() << QPoint(1500, 100) << QPoint(1500, 100) << false;
    }
    void informationWindowsOpenOnTheActiveWindowsMonitor() {
        QFETCH(QString, item);
        QFETCH(QPoint, main);
        QFETCH(QPoint, leftAt);
        QFETCH(QPoint, opensAt);
        QFETCH(bool, pulledLeft);
        if (!leftAt.isNull()) {
            // The user moves it there and closes it.
            QRect left;
            const bool opened = Open(item, [&](QWidget* window) {
                if (!SettledFrameOnX(window).isValid()) return;
                window->move(leftAt);
                (void)QTest::qWaitFor([&] { return FrameOnX(window).topLeft() == leftAt; }, 5000);
                left = SettledFrameOnX(window);
            });
            if (!opened) return;
            QCOMPARE(left.topLeft(), leftAt);
        }
        QVERIFY(MainWindowAt(main));
        QRect shown;
        if (!Open(item, [&](QWidget* window) { shown = SettledFrameOnX(window); })) return;
        QVERIFY(shown.isValid());
        if (pulledLeft) {
            QCOMPARE(shown.topLeft(), QPoint(2048 - shown.width(), DesignedPosition(DesignedAboutForm()).y()));
            QCOMPARE(shown.right(), 2047);
        } else {
            QCOMPARE(shown.topLeft(), opensAt);
        }
    }

    // The notice and the error box, on the active window's monitor.
    void messagesAreCentredByTheirFrame_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QPoint>("centre");
        for (const char* what : {"notice", "error"}) {
            QTest::addRow("%s, main window on the left", what) << what << MainOnLeft() << QPoint(512, 384);
            QTest::addRow("%s, main window on the right", what)
                << what << MainOnRight() << QPoint(1024 + 512, 384);
        }
    }
    void messagesAreCentredByTheirFrame() {
        QFETCH(QString, what);
        QFETCH(QPoint, main);
        QFETCH(QPoint, centre);
        QVERIFY(MainWindowAt(main));
        QRect frame;
        const bool opened = Open(what, [&](QWidget* dialog) {
            // Settled: recentred once the frame was known.
            (void)SettledFrameOnX(dialog);
            QTest::qWait(100);
            frame = SettledFrameOnX(dialog);
        });
        if (!opened) return;
        QVERIFY(frame.isValid());
        // Integer halves: within one pixel of the monitor's centre.
        QVERIFY2(qAbs(frame.center().x() - centre.x()) <= 1 && qAbs(frame.center().y() - centre.y()) <= 1,
                 qPrintable(QString("frame %1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    }

    // Each modal window is transient for the main window that opened it, as
    // the window manager reads it (WM_TRANSIENT_FOR).
    void modalWindowsAreTransientForTheMainWindow_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("About") << "N3";
        QTest::newRow("Help") << "N4";
        QTest::newRow("notice") << "notice";
        QTest::newRow("error box") << "error";
    }
    void modalWindowsAreTransientForTheMainWindow() {
        QFETCH(QString, what);
        QVERIFY(MainWindowAt(MainOnLeft()));
        QString owner;
        const bool opened = Open(what, [&](QWidget* modal) {
            if (!SettledFrameOnX(modal).isValid()) return;
            const QRegularExpressionMatch id = QRegularExpression("window id # (0x[0-9a-f]+)")
                                                   .match(Run("xprop", {"-id", Id(modal), "WM_TRANSIENT_FOR"}));
            owner = QString::number(id.captured(1).toULongLong(nullptr, 16));
        });
        if (!opened) return;
        QCOMPARE(owner, Id(MainWindow()));
    }

    // Minimized from its frame, the modal window takes the main window
    // along; activating the main window from a taskbar brings it back.
    void minimizedModalWindowGoesAndComesBackWithTheMainWindow_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("About") << "N3";
        QTest::newRow("Help") << "N4";
        QTest::newRow("notice") << "notice";
        QTest::newRow("error box") << "error";
    }
    void minimizedModalWindowGoesAndComesBackWithTheMainWindow() {
        QFETCH(QString, what);
        QVERIFY(MainWindowAt(MainOnLeft()));
        bool mainMinimized = false, modalBack = false, modalActiveOnX = false, mainRestored = false;
        const FocusOnX focus;
        const bool opened = Open(what, [&](QWidget* modal) {
            if (!FocusSettledOn(focus, modal)) return;
            Xdotool({"windowminimize", Id(modal)});
            mainMinimized =
                QTest::qWaitFor([] { return MainWindow()->isMinimized() && IconicOnX(MainWindow()); }, 5000);
            Xdotool({"windowactivate", Id(MainWindow())});
            modalBack = QTest::qWaitFor(
                [modal] { return modal->isVisible() && !modal->isMinimized() && modal->isActiveWindow(); }, 5000);
            modalActiveOnX = QTest::qWaitFor([modal] { return ActiveOnX() == modal; }, 5000);
            mainRestored = QTest::qWaitFor(
                [] {
                    return !MainWindow()->isMinimized() && MainWindow()->isVisible() && !IconicOnX(MainWindow());
                },
                5000);
        });
        if (!opened) return;
        QVERIFY(mainMinimized);
        QVERIFY(modalBack);
        QVERIFY(modalActiveOnX);
        QVERIFY(mainRestored);
        QTRY_VERIFY(MainWindow()->isActiveWindow());
    }

    // Activating the blocked main window (a taskbar click) while the modal
    // window is behind it brings the modal window to the front.
    void activatingTheMainWindowRaisesTheModalWindow() {
        QVERIFY(MainWindowAt(MainOnLeft()));
        bool modalActive = false;
        const FocusOnX focus;
        const bool opened = Open("N3", [&](QWidget* modal) {
            if (!FocusSettledOn(focus, modal)) return;
            Xdotool({"windowactivate", Id(MainWindow())});
            QTest::qWait(200);
            modalActive =
                QTest::qWaitFor([modal] { return ActiveOnX() == modal && modal->isActiveWindow(); }, 5000);
        });
        if (!opened) return;
        QVERIFY(modalActive);
    }

    // Another program became active while the About window was open:
    // closing the About window leaves the activation with it.
    void anotherProgramKeepsTheActivation() {
        QVERIFY(MainWindowAt(MainOnLeft()));
        QProcess other;
        other.start("/usr/bin/python3", {QString(VENTAR_SMOKE_DIR) + "/other_program.py"});
        QVERIFY(other.waitForReadyRead(5000));
        const QString otherId = QString::number(other.readLine().trimmed().toULongLong(nullptr, 16));
        QString activeAfter;
        bool otherWasActive = false;
        const FocusOnX focus;
        const bool opened = Open("N3", [&](QWidget* window) {
            if (!FocusSettledOn(focus, window)) return;
            Xdotool({"windowactivate", otherId});
            otherWasActive =
                QTest::qWaitFor([&] { return Run("xdotool", {"getactivewindow"}).trimmed() == otherId; }, 5000);
            (void)QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 2000);
        });
        if (!opened) return;
        QTest::qWait(300);
        activeAfter = Run("xdotool", {"getactivewindow"}).trimmed();
        const bool mainActive = MainWindow()->isActiveWindow();
        other.kill();
        other.waitForFinished(5000);
        QVERIFY(otherWasActive);
        QCOMPARE(activeAfter, otherId);
        QVERIFY(!mainActive);
    }

    // The link's real road: Qt hands mailto: to xdg-open from PATH.
    void linkHandsTheAddressToXdgOpen() {
        QVERIFY2(!QStandardPaths::findExecutable("xdg-open").isEmpty(), "xdg-open (xdg-utils) is not installed");
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString record = bin.filePath("opened");
        QFile fake(bin.filePath("xdg-open"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write(QString("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(record).toUtf8());
        fake.close();
        fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
        QVERIFY(MainWindowAt(MainOnLeft()));
        const bool helpOpened = Open("N4", [&](QWidget* window) {
            auto* link = window->findChild<QLabel*>("Label4");
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              link->mapTo(window, link->rect().center()));
            // The shell creates the file before it writes the line.
            (void)QTest::qWaitFor(
                [&] {
                    QFile file(record);
                    return file.open(QIODevice::ReadOnly) && file.readAll().endsWith('\n');
                },
                5000);
        });
        if (!helpOpened) return;
        qputenv("PATH", path);
        QFile opened(record);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(opened.readAll()),
                 THelpWindow::ContactUrl().toString(QUrl::FullyEncoded) + "\n");
    }
};

VENTAR_UI_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
