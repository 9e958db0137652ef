// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every handler is connected through Guarded(): a failure that escapes it is
// shown in the error box and the program goes on. Exceptions must never
// unwind through Qt's own frames.
#pragma once

#include <utility>

#include "widgets/windows/failure.h"

template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) {
        try {
            handler();
        } catch (...) {
            HandleCurrentException();
        }
    };
}
