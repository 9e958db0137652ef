// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <charconv>
#include <string>

#include "calc/calc.h"
#include "calc/detail/double_bits.h"
#include "calc/detail/format_double.h"

namespace calc::detail {
namespace {

constexpr int kExactDigits = 18;  // first rounding, ties to even
constexpr int kShownDigits = 15;  // second rounding, by the 16th digit alone

// Magnitude as 0.d1...dn x 10^exponent, with no trailing zeros.
struct Digits {
    char digit[kExactDigits];
    int count;
    int exponent;
};

Digits ShownDigits(double magnitude) {
    // to_chars is exact and rounds ties to even: "d.ddddddddddddddddde±x".
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kExactDigits - 1);
    Digits d{};
    d.digit[0] = buffer[0];
    for (int i = 1; i < kExactDigits; ++i) d.digit[i] = buffer[i + 1];
    int exponent10 = 0;
    const char* e = buffer + kExactDigits + 2;  // after the 'e'
    std::from_chars(*e == '+' ? e + 1 : e, written.ptr, exponent10);
    d.exponent = exponent10 + 1;

    d.count = kShownDigits;
    if (d.digit[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
        if (i >= 0) {
            ++d.digit[i];
        } else {  // 999...9 carried out of the first digit
            d.digit[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    return d;
}

}  // namespace

std::string FormatDouble(double value) {
    // Decided on the bits: no floating-point instruction runs (see double_bits.h).
    if (IsNaNDouble(value)) return "NAN";
    const bool negative = HasSignBit(value);
    if (IsInfiniteDouble(value)) return negative ? "-INF" : "INF";
    if (IsZeroDouble(value)) return "0";

    const Digits d = ShownDigits(Magnitude(value));
    const char separator = DecimalSeparator();
    std::string text;
    text.reserve(24);
    if (negative) text += '-';

    if (d.exponent >= -3 && d.exponent <= kShownDigits) {
        if (d.exponent <= 0) {
            text += '0';
            text += separator;
            text.append(-d.exponent, '0');
            text.append(d.digit, d.count);
        } else if (d.count <= d.exponent) {
            text.append(d.digit, d.count);
            text.append(d.exponent - d.count, '0');
        } else {
            text.append(d.digit, d.exponent);
            text += separator;
            text.append(d.digit + d.exponent, d.count - d.exponent);
        }
        return text;
    }

    text += d.digit[0];
    if (d.count > 1) {
        text += separator;
        text.append(d.digit + 1, d.count - 1);
    }
    text += 'E';
    text += std::to_string(d.exponent - 1);
    return text;
}

}  // namespace calc::detail
