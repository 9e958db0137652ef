// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/owned_windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <optional>

// ---- Decisions --------------------------------------------------------------

std::vector<TWindowId> MinimizedAlong(const std::vector<TTopLevel>& windows, TWindowId modal) {
    std::vector<TWindowId> along;
    for (const TTopLevel& window : windows) {
        if (window.id == modal || !window.visible || window.minimized) continue;
        if (window.type == Qt::Popup || window.type == Qt::ToolTip) continue;
        along.push_back(window.id);
    }
    return along;
}

namespace {

const TTopLevel* Find(const std::vector<TTopLevel>& windows, TWindowId id) {
    const auto found =
        std::find_if(windows.begin(), windows.end(), [id](const TTopLevel& w) { return w.id == id; });
    return found == windows.end() ? nullptr : &*found;
}

// Everything comes back: the windows minimized along that still are, then
// the modal window (restored if it went down too), on top and active.
TOwnedWindowsOutcome ComeBack(const TMinimizedGroup& group, const std::vector<TTopLevel>& windows,
                              TWindowId modal) {
    TOwnedWindowsOutcome outcome;
    for (const TMinimizedGroup::TAlong& along : group.along) {
        const TTopLevel* window = Find(windows, along.window);
        if (window != nullptr && window->minimized) outcome.steps.push_back({TWindowStep::Restore, along.window});
    }
    if (group.modal == modal) outcome.steps.push_back({TWindowStep::Restore, modal});
    outcome.steps.push_back({TWindowStep::Raise, modal});
    outcome.steps.push_back({TWindowStep::Activate, modal});
    return outcome;
}

}  // namespace

TOwnedWindowsOutcome OnWindowEvent(const TMinimizedGroup& group, const std::vector<TTopLevel>& windows,
                                   TWindowId modal, TWindowId window, TWindowEvent event) {
    if (modal == kNoWindow) return {group, {}};
    if (window == modal) {
        if (event == TWindowEvent::Minimized) {
            TOwnedWindowsOutcome outcome{{modal, {}}, {}};
            for (TWindowId other : MinimizedAlong(windows, modal)) {
                outcome.group.along.push_back({other, false});
                outcome.steps.push_back({TWindowStep::Minimize, other});
            }
            return outcome;
        }
        if (event == TWindowEvent::Restored) return ComeBack(group, windows, modal);
        return {group, {}};
    }
    TMinimizedGroup next = group;
    const auto along = std::find_if(next.along.begin(), next.along.end(),
                                    [window](const TMinimizedGroup::TAlong& a) { return a.window == window; });
    switch (event) {
    case TWindowEvent::Restored:
    case TWindowEvent::Activated:
        // From a taskbar or a pager: the others come back too.
        return ComeBack(group, windows, modal);
    case TWindowEvent::Unmapped:
        if (along != next.along.end()) along->unmapped = true;
        return {next, {}};
    case TWindowEvent::Exposed:
        // A window manager restores a minimized window by mapping it
        // again; exposures while it is still up (the modal window
        // uncovering it) do not count.
        if (along != next.along.end() && along->unmapped) return ComeBack(group, windows, modal);
        return {next, {}};
    case TWindowEvent::Minimized: break;
    }
    return {next, {}};
}

// ---- On the windows Qt knows ------------------------------------------------

namespace {

TWindowId IdOf(const QWidget* window) { return reinterpret_cast<TWindowId>(window); }

QWidget* WindowOf(TWindowId id) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IdOf(window) == id) return window;
    }
    return nullptr;
}

std::vector<TTopLevel> TopLevels() {
    std::vector<TTopLevel> windows;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        windows.push_back({IdOf(window), window->windowType(), window->isVisible(), window->isMinimized()});
    }
    return windows;
}

// The top-level window an event is about, and what happened to it.
std::optional<std::pair<QWidget*, TWindowEvent>> Happened(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose: {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (handle == nullptr) return std::nullopt;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() != handle) continue;
            return std::pair{window, handle->isExposed() ? TWindowEvent::Exposed : TWindowEvent::Unmapped};
        }
        return std::nullopt;
    }
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate: {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow()) return std::nullopt;
        if (event->type() == QEvent::WindowActivate) return std::pair{window, TWindowEvent::Activated};
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (window->isMinimized() && !was) return std::pair{window, TWindowEvent::Minimized};
        if (!window->isMinimized() && was) return std::pair{window, TWindowEvent::Restored};
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

void Restore(QWidget* window) {
    // Qt may count a window as restored that the window manager still keeps
    // minimized; asking for both states in turn makes the request reach it.
    if (!window->isMinimized() && window->windowHandle() && !window->windowHandle()->isExposed()) {
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

void Apply(const TWindowStep& step) {
    QWidget* window = WindowOf(step.window);
    if (window == nullptr) return;
    switch (step.kind) {
    case TWindowStep::Minimize: window->showMinimized(); break;
    case TWindowStep::Restore: Restore(window); break;
    case TWindowStep::Raise: window->raise(); break;
    case TWindowStep::Activate: window->activateWindow(); break;
    }
}

}  // namespace

// The other windows' events are needed too, so the watcher sits on the
// application; it acts only while its window is the active modal one.
TOwnedWindows::TOwnedWindows(QWidget* modal) : QObject(modal), modal_(modal) { qApp->installEventFilter(this); }

bool TOwnedWindows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == modal_ && event->type() == QEvent::Show && modal_->windowHandle()) {
        // Transient for the window that opens it: the window manager keeps
        // the two together and the modal window above its owner.
        const QWidget* owner = QApplication::activeWindow();
        if (owner != nullptr && owner != modal_ && owner->windowHandle()) {
            modal_->windowHandle()->setTransientParent(owner->windowHandle());
        }
    }
    if (watched == modal_ && event->type() == QEvent::Hide) group_ = {};
    if (QApplication::activeModalWidget() != modal_) return false;
    const auto happened = Happened(watched, event);
    if (!happened) return false;
    // The window manager keeps a transient window with its owner, but EWMH leaves minimizing them together to it.
    TOwnedWindowsOutcome outcome =
        OnWindowEvent(group_, TopLevels(), IdOf(modal_), IdOf(happened->first), happened->second);
    group_ = std::move(outcome.group);
    Apply(outcome.steps);
    return false;
}

void TOwnedWindows::Apply(const std::vector<TWindowStep>& steps) {
    // The steps on the modal window wait for the next round of the event
    // loop, so that the window system has dealt with the other windows first
    // and the modal window ends up above them.
    const auto first = std::find_if(steps.begin(), steps.end(),
                                    [this](const TWindowStep& step) { return step.window == IdOf(modal_); });
    std::for_each(steps.begin(), first, [](const TWindowStep& step) { ::Apply(step); });
    if (first == steps.end()) return;
    QTimer::singleShot(0, this, [this, later = std::vector<TWindowStep>(first, steps.end())] {
        if (modal_ != QApplication::activeModalWidget()) return;
        for (const TWindowStep& step : later) ::Apply(step);
    });
}
