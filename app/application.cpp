// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <QEvent>

#include "widgets/windows/failure.h"
#include "widgets/windows/message_window.h"

// Keeps exceptions from event handlers out of Qt's own frames: notify() catches whatever delivery
// throws and reports it while the exception is still current.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication* TApplication::Instance() { return static_cast<TApplication*>(QCoreApplication::instance()); }

QString TApplication::Title() const { return MessageCaption(); }

void TApplication::SetTitle(const QString& title) { SetMessageCaption(title); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
    }
    // Reached only after an exception: the event then counts as not handled.
    return false;
}
