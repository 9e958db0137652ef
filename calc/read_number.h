// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: ParseNumber written once over an extended format X (see
// extended.h), so that both implementations run the very same steps.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/double_bits.h"
#include "calc/powers_of_ten.h"

namespace calc::detail {

// The syntax of a number text, read once from left to right.
struct NumberSyntax {
    bool valid = false;
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent is read digit by digit until its value reaches this bound;
// a digit left over makes the text invalid (so 1E5000 is no number).
inline constexpr int kExponentStop = 500;

inline NumberSyntax ReadSyntax(std::string_view text, char separator) {
    NumberSyntax s;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ') ++i;
    };
    auto readDigits = [&] {
        const std::size_t first = i;
        while (i < n && IsDigit(text[i])) ++i;
        return text.substr(first, i - first);
    };

    skipSpaces();
    if (i < n && (text[i] == '+' || text[i] == '-')) s.negative = text[i++] == '-';
    const std::size_t mantissaStart = i;
    s.integerDigits = readDigits();
    if (i < n && text[i] == separator) {
        ++i;
        s.fractionDigits = readDigits();
    }
    if (i == mantissaStart) return s;  // neither a digit nor the separator

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && s.exponent < kExponentStop) {
            s.exponent = s.exponent * 10 + (text[i++] - '0');
        }
        if (negativeExponent) s.exponent = -s.exponent;
    }
    skipSpaces();
    s.valid = i == n;
    return s;
}

// Every mantissa digit in order, N := N * 10 + d, each step rounded. While N
// fits 64 bits every step is exact, so it is kept in an integer until then.
// Once N has overflowed nothing can bring it back, so the remaining digits
// are not fed to the arithmetic: an operation on infinity costs a microcode
// assist per digit on some x87 units.
template <class X>
X AccumulateDigits(std::string_view integerDigits, std::string_view fractionDigits, bool& overflowed) {
    overflowed = false;
    std::uint64_t exact = 0;
    std::size_t used = 0;
    const std::size_t count = integerDigits.size() + fractionDigits.size();
    auto digitAt = [&](std::size_t i) {
        const char c = i < integerDigits.size() ? integerDigits[i] : fractionDigits[i - integerDigits.size()];
        return static_cast<unsigned>(c - '0');
    };
    for (; used < count; ++used) {
        const unsigned d = digitAt(used);
        if (exact > (UINT64_MAX - d) / 10) break;
        exact = exact * 10 + d;
    }
    X n = X::FromInteger(exact);
    // Overflow is looked for once per block; a block's few extra operations
    // on infinity are a bounded cost.
    constexpr std::size_t kBlock = 32;
    while (used < count) {
        const std::size_t blockEnd = std::min(count, used + kBlock);
        for (; used < blockEnd; ++used) n.AppendDigit(digitAt(used));
        if (n.IsInfinite()) {
            overflowed = true;
            break;
        }
    }
    return n;
}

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
