// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup_messages.h"

#include <cstdio>
#include <cstdlib>

#include "app/display_hint.h"

namespace {

// Qt's handler is a plain function without user data, so the state is global: one TStartupMessages
// at a time, since a nested one would save Collect here.
QtMessageHandler previous = nullptr;
std::vector<TQtMessage> held;

QMessageLogContext ContextOf(const TQtMessage& message) {
    // The context borrows the category's bytes, so it must not outlive `message`; file, line and
    // function were not kept.
    return {nullptr, 0, nullptr, message.category.constData()};
}

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's context pointers need not outlive this call, so the category is copied; a null one
    // becomes "default".
    held.push_back({type, QByteArray(context.category ? context.category : "default"), text});
    if (type != QtFatalMsg) return;
    for (const QString& line : CannotStartLines(MissingDisplayReason(), held)) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    // _Exit runs no destructors, so ~TStartupMessages does not print the held messages again;
    // returning would let Qt abort.
    std::_Exit(1);
}

}  // namespace

QStringList CannotStartLines(const std::string& missingDisplay, const std::vector<TQtMessage>& held) {
    // The X connection's own report names the display it could not reach;
    // the environment may tell why.
    for (const TQtMessage& message : held) {
        if (message.category == "qt.qpa.xcb" && message.text.startsWith("could not connect to display")) {
            return {"ventar: cannot start: " +
                    (missingDisplay.empty() ? message.text.trimmed() : QString::fromStdString(missingDisplay))};
        }
    }
    QStringList lines{"ventar: cannot start:"};
    for (const TQtMessage& message : held) {
        lines.append(qFormatLogMessage(message.type, ContextOf(message), message.text));
    }
    return lines;
}

bool WorthShowingAfterStart(const TQtMessage& message) {
    return !(message.type == QtWarningMsg && message.text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

TStartupMessages::TStartupMessages() { previous = qInstallMessageHandler(&Collect); }

TStartupMessages::~TStartupMessages() {
    // Put back before the loop: a message raised during the replay would otherwise reach Collect
    // and grow `held` while it is iterated.
    qInstallMessageHandler(previous);
    for (const TQtMessage& message : held) {
        if (previous && WorthShowingAfterStart(message)) {
            previous(message.type, ContextOf(message), message.text);
        }
    }
    held.clear();
}
