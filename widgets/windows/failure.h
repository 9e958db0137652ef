// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The display of a failure that escapes an event handler: the error box,
// with the program's title as caption, unless the failure is the silent
// abort.
#pragma once

#include <QString>
#include <exception>
#include <string_view>

// The error box text: the message, with a period appended when its last byte
// lies above ".", so that sentences end in one and punctuation is kept.
QString FailureText(std::string_view message);

// Lets the mouse go, then shows the failure unless it is calc::EAbort.
void HandleFailure(const std::exception& failure);

// Shows the failure's text in the error box and returns when it is closed.
void ShowFailure(const std::exception& failure);

// HandleFailure for the exception being handled now, whatever its type;
// call only from inside a catch block.
void HandleCurrentException();
