// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The display of a failure that escapes an event handler: the error box,
// with the program's title as caption, unless the failure is the silent
// abort.
#pragma once

#include <QString>
#include <string_view>

// The error box text: the message, with a period appended when its last byte
// lies above ".", so that sentences end in one and punctuation is kept.
QString FailureText(std::string_view message);

// Shows the exception being handled now, whatever its type, in the error
// box, unless it is the silent calc::EAbort, and returns when the box is
// closed; the mouse is let go first. Call only from inside a catch block.
void HandleCurrentException();
