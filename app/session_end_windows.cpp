// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "app/session_end.h"
#include "forms/program_windows.h"

namespace {

// Windows may end the process as soon as WM_ENDSESSION is answered, so the
// run cannot wait for its loops to unwind: the end happens here, in order.
[[noreturn]] void EndRunNow() {
    QCoreApplication::exit(0);
    // Modal windows first, with a cancel result, the topmost first; there
    // are never more than two (a message over About or Help).
    for (int open = 0; open < 4; ++open) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) break;
        if (!modal->close()) modal->hide();
    }
    DestroyProgramWindows();  // the Help window, About, then the main window
    std::fflush(nullptr);
    ExitProcess(0);
}

}  // namespace

struct TSessionEnd::Listener final : QAbstractNativeEventFilter {
    // Qt takes the filter out of the event loop when it goes.
    Listener() { QCoreApplication::instance()->installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr* result) override {
        const MSG* msg = static_cast<const MSG*>(message);
        switch (msg->message) {
        case WM_QUERYENDSESSION:
            *result = TRUE;  // nothing to save, nothing to ask
            return true;
        case WM_ENDSESSION:
            if (msg->wParam) EndRunNow();
            *result = 0;
            return true;
        default: return false;
        }
    }
};

TSessionEnd::TSessionEnd() : listener_(std::make_unique<Listener>()) {}

TSessionEnd::~TSessionEnd() = default;
