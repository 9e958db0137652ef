// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/failure.h"

#include <QWidget>
#include <exception>
#include <string>

#include "calc/calc.h"
#include "widgets/windows/activation_keeper.h"
#include "widgets/windows/error_box.h"
#include "widgets/windows/message_window.h"

namespace {

// Turns an exception into an error box. HandleCurrentException rethrows to learn the type and
// passes it to HandleFailure, which releases any mouse grab, drops the silent abort and leaves the
// rest to ShowFailure, which blocks until the box closes.
std::string_view MessageOf(const std::exception& failure) {
    // The core's messages may hold any bytes (a NUL typed into a field too).
    if (const auto* own = dynamic_cast<const calc::Exception*>(&failure)) return own->Message();
    return failure.what();
}

// Shows the failure's text in the error box and returns when it is closed.
void ShowFailure(const std::exception& failure) {
    // Declared before the box, so it is destroyed after it and gives the activation back once the
    // box is gone.
    TActivationKeeper keeper;
    TErrorBox box(MessageCaption(), FailureText(MessageOf(failure)));
    box.exec();
}

// Lets the mouse go, then shows the failure unless it is calc::EAbort.
void HandleFailure(const std::exception& failure) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (dynamic_cast<const calc::EAbort*>(&failure)) return;
    ShowFailure(failure);
}

}  // namespace

QString FailureText(std::string_view message) {
    std::string text(message);
    // Compared unsigned, so a last byte of a non-ASCII UTF-8 character also gets the period.
    // "Done" gains one; "Done!" does not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void HandleCurrentException() {
    try {
        throw;
    } catch (const std::exception& failure) {
        HandleFailure(failure);
    } catch (...) {
        HandleFailure(calc::Exception("Unknown failure"));
    }
}
