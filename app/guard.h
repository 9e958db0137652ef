// Every handler is connected through Guarded(): a failure that escapes it is
// shown by the application object and the program goes on. Exceptions must
// never unwind through Qt's own frames.
#pragma once

#include <exception>
#include <utility>

#include "app/application.h"
#include "calc/calc.h"

template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) {
        try {
            handler();
        } catch (const std::exception& failure) {
            TApplication::Instance()->HandleFailure(failure);
        } catch (...) {
            TApplication::Instance()->HandleFailure(calc::Exception("Unknown failure"));
        }
    };
}
