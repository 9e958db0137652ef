// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: ParseNumber written once over an extended format X (see
// extended.h), so that both implementations run the very same steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/detail/accumulate_digits.h"
#include "calc/detail/double_bits.h"
#include "calc/detail/number_syntax.h"
#include "calc/detail/scale_by_power_of_ten.h"

namespace calc::detail {

[[noreturn]] inline void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

template <class X>
double ReadNumber(std::string_view text, char separator) {
    // Every step, the rounding to double included, under the core's own
    // floating-point state; the caller's comes back on every way out.
    typename X::Scope scope;
    const NumberSyntax s = ReadSyntax(text, separator);
    if (!s.valid) ThrowNotANumber(text);
    bool overflowed = false;
    X x = AccumulateDigits<X>(s.integerDigits, s.fractionDigits, overflowed);
    if (overflowed) ThrowNotANumber(text);
    // The count of fraction digits is bounded by the text's length.
    const std::int64_t k = std::int64_t{s.exponent} - static_cast<std::int64_t>(s.fractionDigits.size());
    x = ScaleByPowerOfTen(x, k < -kVanishingDecades ? -kVanishingDecades : static_cast<int>(k));
    if (s.negative) x = -x;
    if (x.IsInfinite()) ThrowNotANumber(text);
    const double result = X::Settled(x.ToDouble());
    if (IsInfiniteDouble(result)) throw EOverflow();
    return result;
}

}  // namespace calc::detail
