// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <QEvent>
#include <QWidget>

#include "app/activation.h"
#include "app/error_box.h"
#include "calc/calc.h"

namespace {

std::string_view MessageOf(const std::exception& failure) {
    // The core's messages may hold any bytes (a NUL typed into a field too).
    if (const auto* own = dynamic_cast<const calc::Exception*>(&failure)) return own->Message();
    return failure.what();
}

}  // namespace

QString FailureText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication* TApplication::Instance() { return static_cast<TApplication*>(QCoreApplication::instance()); }

void TApplication::HandleFailure(const std::exception& failure) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (dynamic_cast<const calc::EAbort*>(&failure)) return;
    ShowFailure(failure);
}

void TApplication::ShowFailure(const std::exception& failure) {
    TActivationKeeper keeper;
    TErrorBox box(title_, FailureText(MessageOf(failure)));
    box.exec();
}

void TApplication::HandleCurrentException() {
    try {
        throw;
    } catch (const std::exception& failure) {
        HandleFailure(failure);
    } catch (...) {
        HandleFailure(calc::Exception("Unknown failure"));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
    }
    return false;
}

bool TApplication::event(QEvent* event) {
    // The user's regional settings changed: later conversions follow them.
    if (event->type() == QEvent::LocaleChange) calc::LoadDecimalSeparator();
    return QApplication::event(event);
}
