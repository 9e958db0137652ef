// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A modal window and the windows it blocks, as decisions on plain window
// states: which windows go down with the minimized modal window, and what
// comes back, in which order, when one of them returns.
#include <QStringList>
#include <QtTest>

#include "widgets/windows/owned_windows.h"

using TWindows = std::vector<TTopLevel>;
// Registered as meta types so that addColumn() and QFETCH() can carry these values through the
// test table.
Q_DECLARE_METATYPE(TWindows)
Q_DECLARE_METATYPE(TMinimizedGroup)
Q_DECLARE_METATYPE(TWindowEvent)

namespace {

constexpr TWindowId kMain = 1;
constexpr TWindowId kOther = 2;
constexpr TWindowId kModal = 9;

// An id outside the three comes back as its number, so a stray window in a result shows up in the
// failure text instead of passing for a known one.
QString Name(TWindowId id) {
    switch (id) {
    case kMain: return "main";
    case kOther: return "other";
    case kModal: return "modal";
    default: return QString::number(id);
    }
}

// "Restore main, Raise modal": the steps as the rows spell them.
QString Spelled(const std::vector<TWindowStep>& steps) {
    // Indexed by the numeric value of step.kind, so the words must stand in the order of the
    // enumerators; a kind added in between would misname the steps after it.
    static const char* const kinds[] = {"Minimize", "Restore", "Raise", "Activate"};
    QStringList spelled;
    for (const TWindowStep& step : steps) spelled << QString("%1 %2").arg(kinds[step.kind], Name(step.window));
    return spelled.join(", ");
}

// An empty list gives an empty string, which is what rows expecting no window compare with.
QString Spelled(const std::vector<TWindowId>& windows) {
    QStringList spelled;
    for (TWindowId window : windows) spelled << Name(window);
    return spelled.join(", ");
}

// The two flags are shown and minimized. A minimized window still counts as shown, as it does in
// Qt, so Minimized() sets both; a hidden window has neither.
TTopLevel Shown(TWindowId id) { return {id, Qt::Window, true, false}; }
TTopLevel Minimized(TWindowId id) { return {id, Qt::Window, true, true}; }
TTopLevel ModalShown() { return {kModal, Qt::Dialog, true, false}; }
TTopLevel ModalMinimized() { return {kModal, Qt::Dialog, true, true}; }

// The main window went down with the modal window; `unmapped`: the window
// system has taken it off the screen since.
TMinimizedGroup MainAlong(bool unmapped = false) { return {kModal, {{kMain, unmapped}}}; }

}  // namespace

// Each slot runs once per row of its _data() partner. The functions under test take plain values
// and return plain values, so the rows build window states by hand and no real window is opened.
class OwnedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void minimizedAlong_data() {
        QTest::addColumn<TWindows>("windows");
        QTest::addColumn<QString>("along");
        QTest::newRow("the main window") << TWindows{Shown(kMain), ModalMinimized()} << "main";
        // The result follows the order of the list, not of the ids: other (2) comes before main
        // (1), and the modal window between them is skipped.
        QTest::newRow("every shown window, in order")
            << TWindows{Shown(kOther), ModalMinimized(), Shown(kMain)} << "other, main";
        QTest::newRow("not a hidden window")
            << TWindows{TTopLevel{kOther, Qt::Window, false, false}, Shown(kMain), ModalMinimized()} << "main";
        // A window that was down before the modal window does not belong to the group, so it is
        // not listed as going along with it.
        QTest::newRow("not one minimized already")
            << TWindows{Minimized(kOther), Shown(kMain), ModalMinimized()} << "main";
        // Shown and not minimized, so only its window type can keep it out; the tooltip row works
        // the same way.
        QTest::newRow("not a popup") << TWindows{TTopLevel{kOther, Qt::Popup, true, false}, Shown(kMain),
                                                 ModalMinimized()}
                                     << "main";
        QTest::newRow("not a tooltip") << TWindows{TTopLevel{kOther, Qt::ToolTip, true, false}, Shown(kMain),
                                                   ModalMinimized()}
                                       << "main";
        // Here the modal window's own state would qualify it, so it has to be left out by its id.
        QTest::newRow("not the modal window, even while still shown")
            << TWindows{ModalShown(), Shown(kMain)} << "main";
        QTest::newRow("no other window") << TWindows{ModalMinimized()} << "";
    }
    void minimizedAlong() {
        QFETCH(TWindows, windows);
        QFETCH(QString, along);
        QCOMPARE(Spelled(MinimizedAlong(windows, kModal)), along);
    }

    void windowEvents_data() {
        QTest::addColumn<TMinimizedGroup>("group");
        // The event has already taken effect in this list: a window that reports Restored is no
        // longer minimized in it.
        QTest::addColumn<TWindows>("windows");  // as they stand after the event
        QTest::addColumn<TWindowId>("window");
        QTest::addColumn<TWindowEvent>("event");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<TMinimizedGroup>("after");
        using E = TWindowEvent;
        // The empty group: nothing went down with a modal window. Rows that bring windows back
        // expect it afterwards, so that a later event does not repeat the return.
        const TMinimizedGroup none;

        // Both windows enter the group with the flag false, since the window system has not yet
        // reported them off the screen.
        QTest::newRow("modal window minimized: the others go along")
            << none << TWindows{Shown(kMain), Shown(kOther), ModalMinimized()} << kModal << E::Minimized
            << "Minimize main, Minimize other" << TMinimizedGroup{kModal, {{kMain, false}, {kOther, false}}};
        // The main window was down already, so there is no step for it, but the group still names
        // the modal window, with an empty list.
        QTest::newRow("modal window minimized alone: remembered all the same")
            << none << TWindows{Minimized(kMain), ModalMinimized()} << kModal << E::Minimized << ""
            << TMinimizedGroup{kModal, {}};

        // Coming back: the others first, the modal window raised and activated last.
        QTest::newRow("main window activated from a taskbar")
            << MainAlong() << TWindows{Minimized(kMain), ModalMinimized()} << kMain << E::Activated
            << "Restore main, Restore modal, Raise modal, Activate modal" << none;
        // The main window is up again in the list, so it gets no Restore step, unlike in the row
        // before.
        QTest::newRow("main window restored: the modal window follows")
            << MainAlong() << TWindows{Shown(kMain), ModalMinimized()} << kMain << E::Restored
            << "Restore modal, Raise modal, Activate modal" << none;
        // Only the members still minimized are restored: other gets a step, main does not.
        QTest::newRow("main window restored: another window minimized along too")
            << TMinimizedGroup{kModal, {{kMain, true}, {kOther, true}}}
            << TWindows{Shown(kMain), Minimized(kOther), ModalMinimized()} << kMain << E::Restored
            << "Restore other, Restore modal, Raise modal, Activate modal" << none;
        // The modal window gets its Restore step even though it is already up, and it still comes
        // after the windows it blocks.
        QTest::newRow("modal window restored by itself: the others come too")
            << MainAlong() << TWindows{Minimized(kMain), ModalShown()} << kModal << E::Restored
            << "Restore main, Restore modal, Raise modal, Activate modal" << none;
        // Exposed means a return only because the flag is true: the window had left the screen and
        // is now back. With the flag false, as in the uncovered row below, the same event changes
        // nothing.
        QTest::newRow("main window mapped again by the window manager")
            << MainAlong(true) << TWindows{Minimized(kMain), ModalMinimized()} << kMain << E::Exposed
            << "Restore main, Restore modal, Raise modal, Activate modal" << none;
        // The group still names main, but the window list does not, so no step may refer to it.
        QTest::newRow("window minimized along gone meanwhile")
            << MainAlong() << TWindows{ModalMinimized()} << kModal << E::Restored
            << "Restore modal, Raise modal, Activate modal" << none;
        // Without a group there is nothing to restore, so the return shrinks to its last two
        // steps.
        QTest::newRow("blocked window activated with nothing minimized: the modal window on top")
            << none << TWindows{Shown(kMain), ModalShown()} << kMain << E::Activated
            << "Raise modal, Activate modal" << none;

        // What changes nothing yet.
        QTest::newRow("main window taken off the screen: remembered")
            << MainAlong() << TWindows{Minimized(kMain), ModalMinimized()} << kMain << E::Unmapped << ""
            << MainAlong(true);
        QTest::newRow("main window uncovered while still up")
            << MainAlong() << TWindows{Minimized(kMain), ModalMinimized()} << kMain << E::Exposed << ""
            << MainAlong();
        // This is the event that follows from the Minimize step itself, so it must neither start a
        // return nor clear the flag.
        QTest::newRow("main window minimized as asked")
            << MainAlong(true) << TWindows{Minimized(kMain), ModalMinimized()} << kMain << E::Minimized << ""
            << MainAlong(true);
        // A return ends by activating the modal window, so its own activation has to call for no
        // further steps.
        QTest::newRow("modal window activated")
            << none << TWindows{Shown(kMain), ModalShown()} << kModal << E::Activated << "" << none;
        QTest::newRow("modal window exposed")
            << none << TWindows{Shown(kMain), ModalShown()} << kModal << E::Exposed << "" << none;
    }
    void windowEvents() {
        QFETCH(TMinimizedGroup, group);
        QFETCH(TWindows, windows);
        QFETCH(TWindowId, window);
        QFETCH(TWindowEvent, event);
        QFETCH(QString, steps);
        QFETCH(TMinimizedGroup, after);
        const TOwnedWindowsOutcome outcome = OnWindowEvent(group, windows, kModal, window, event);
        // Steps are compared as text, so a failure prints both sequences in words.
        QCOMPARE(Spelled(outcome.steps), steps);
        QVERIFY(outcome.group == after);
    }

    // No modal window is active (it has closed, or another one is on top):
    // nothing is done, whatever happens.
    void nothingWithoutTheModalWindow_data() {
        QTest::addColumn<TWindowEvent>("event");
        QTest::newRow("minimized") << TWindowEvent::Minimized;
        QTest::newRow("restored") << TWindowEvent::Restored;
        QTest::newRow("activated") << TWindowEvent::Activated;
        QTest::newRow("exposed") << TWindowEvent::Exposed;
    }
    void nothingWithoutTheModalWindow() {
        QFETCH(TWindowEvent, event);
        // The same state brings everything back when kModal is passed and main is exposed, so here
        // only kNoWindow can account for the silence.
        const TWindows windows{Minimized(kMain), ModalMinimized()};
        for (TWindowId window : {kMain, kModal}) {
            const TOwnedWindowsOutcome outcome = OnWindowEvent(MainAlong(true), windows, kNoWindow, window, event);
            // Joining no steps gives an empty string, equal to QString().
            QCOMPARE(Spelled(outcome.steps), QString());
            QVERIFY(outcome.group == MainAlong(true));
        }
    }
};

// No application object is needed, as only values are handled.
QTEST_APPLESS_MAIN(OwnedWindowsTest)
#include "owned_windows_test.moc"
