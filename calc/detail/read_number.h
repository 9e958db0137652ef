// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: ParseNumber written once over an extended format X (see
// extended.h), so that both implementations run the very same steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/detail/accumulate_digits.h"
#include "calc/detail/computing_scope.h"
#include "calc/detail/double_bits.h"
#include "calc/detail/number_syntax.h"
#include "calc/detail/scale_by_power_of_ten.h"
#include "calc/detail/short_decimal_to_double.h"

namespace calc::detail {

[[noreturn]] inline void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

// The power of ten that scales the digits; below the bound every extended
// value vanishes. The count of fraction digits is bounded by the text's length.
inline int Decades(const NumberSyntax& s) {
    const std::int64_t k = std::int64_t{s.exponent} - static_cast<std::int64_t>(s.fractionDigits.size());
    return k < -kVanishingDecades ? -kVanishingDecades : static_cast<int>(k);
}

// The value of a short text through integers alone (see
// short_decimal_to_double.h); nothing for any other.
inline std::optional<double> ShortTextValue(const NumberSyntax& s) {
    const int decades = Decades(s);
    if (decades < -kShortDecimalDecades || decades > kShortDecimalDecades) return std::nullopt;
    std::uint64_t digits = 0;
    auto append = [&](std::string_view part) {
        for (const char c : part) {
            const auto d = static_cast<unsigned>(c - '0');
            if (digits > (UINT64_MAX - d) / 10) return false;
            digits = digits * 10 + d;
        }
        return true;
    };
    // 19 digits always fit 64 bits; beyond, leading zeros may still let them.
    if (s.integerDigits.size() + s.fractionDigits.size() <= 19) {
        for (const char c : s.integerDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
        for (const char c : s.fractionDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
    } else if (!append(s.integerDigits) || !append(s.fractionDigits)) {
        return std::nullopt;
    }
    return ShortDecimalToDouble(digits, decades, s.negative);
}

// The steps in the extended format X; the caller holds a ComputingScope<X>.
template <class X>
double ExtendedValue(std::string_view text, const NumberSyntax& s) {
    bool overflowed = false;
    X x = AccumulateDigits<X>(s.integerDigits, s.fractionDigits, overflowed);
    if (overflowed) ThrowNotANumber(text);
    x = ScaleByPowerOfTen(x, Decades(s));
    if (s.negative) x = -x;
    if (x.IsInfinite()) ThrowNotANumber(text);
    const double result = X::Settled(x.ToDouble());
    if (IsInfiniteDouble(result)) throw EOverflow();
    return result;
}

// One text, for a caller that already holds a ComputingScope<X>.
template <class X>
double ReadNumberInScope(std::string_view text, char separator) {
    const NumberSyntax s = ReadSyntax(text, separator);
    if (!s.valid) ThrowNotANumber(text);
    if (const std::optional<double> value = ShortTextValue(s)) return *value;
    return ExtendedValue<X>(text, s);
}

// One text, as ParseNumber reads it: the computing state is taken only when
// the extended arithmetic runs, and the caller's comes back on every way out.
template <class X>
double ReadNumber(std::string_view text, char separator) {
    const NumberSyntax s = ReadSyntax(text, separator);
    if (!s.valid) ThrowNotANumber(text);
    if (const std::optional<double> value = ShortTextValue(s)) return *value;
    const ComputingScope<X> scope;
    return ExtendedValue<X>(text, s);
}

}  // namespace calc::detail
