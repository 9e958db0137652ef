// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a modal window and the windows it blocks together, as owned windows
// behave on the desktop the program was designed for: minimizing the modal
// window minimizes the others with it, and restoring or activating one of
// them brings the modal window back, on top and active.
//
// The window system is told who owns the modal window (it is transient for
// the window that opened it), so that a window manager keeps the two
// together by itself where it can. The decisions below are plain functions
// of window states; TOwnedWindows gathers them from Qt and applies them.
#pragma once

#include <QObject>
#include <QtGlobal>
#include <vector>

// ---- Decisions --------------------------------------------------------------

// A top-level window, named by whoever asks.
using TWindowId = quintptr;
inline constexpr TWindowId kNoWindow = 0;

struct TTopLevel {
    TWindowId id;
    Qt::WindowType type;
    bool visible;
    bool minimized;
};

// What happened to a top-level window.
enum class TWindowEvent {
    Minimized,  // its state gained "minimized"
    Restored,  // its state lost "minimized"
    Activated,
    Unmapped,  // the window system took it off the screen
    Exposed,  // the window system shows it (again)
};

// The windows that go down along with the minimized modal window: those
// shown and not minimized yet, neither popups nor tooltips, and not the
// modal window itself.
std::vector<TWindowId> MinimizedAlong(const std::vector<TTopLevel>& windows, TWindowId modal);

// What the watcher remembers between events.
struct TMinimizedGroup {
    struct TAlong {
        TWindowId window;
        bool unmapped;  // the window system has taken it off the screen
        bool operator==(const TAlong&) const = default;
    };
    TWindowId modal = kNoWindow;  // the modal window, when it was minimized
    std::vector<TAlong> along;
    bool operator==(const TMinimizedGroup&) const = default;
};

// One thing to do to a window.
struct TWindowStep {
    enum TKind { Minimize, Restore, Raise, Activate };
    TKind kind;
    TWindowId window;
    bool operator==(const TWindowStep&) const = default;
};

struct TOwnedWindowsOutcome {
    TMinimizedGroup group;
    std::vector<TWindowStep> steps;  // in this order
};

// The answer to `event` on `window` while `modal` is the active modal window
// (kNoWindow: none, and nothing is done). The modal window minimized takes
// the others along. One of them coming back (restored, activated, or exposed
// after being unmapped), or the modal window restored, brings back those
// still minimized, then the modal window, which is raised and activated last.
TOwnedWindowsOutcome OnWindowEvent(const TMinimizedGroup& group, const std::vector<TTopLevel>& windows,
                                   TWindowId modal, TWindowId window, TWindowEvent event);

// ---- On the windows Qt knows ------------------------------------------------

class QWidget;

// Watches the application's top-level windows while `modal` is the active
// modal window, and makes it transient for the window active when it is
// shown (the one that opened it). Owned by the modal window.
class TOwnedWindows : public QObject {
    Q_OBJECT

public:
    explicit TOwnedWindows(QWidget* modal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(const std::vector<TWindowStep>& steps);

    QWidget* modal_;
    TMinimizedGroup group_;
};
