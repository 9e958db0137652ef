// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the syntax of a number text, read without any arithmetic.
#pragma once

#include <cstddef>
#include <string_view>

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

}  // namespace calc::detail
