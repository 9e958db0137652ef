// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Random inputs of every kind the core sees, from a fixed seed. Only the raw
// output of mt19937_64 is used (std distributions differ between libraries),
// and every draw is a statement of its own (the order in which the operands
// of one expression are evaluated is unspecified), so that every processor
// and compiler draws the very same cases.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "calc/calc.h"
#include "support/calc/call_outcome.h"

namespace cases {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Bits() { return engine_(); }
    // 0 .. n-1
    std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
    long Between(long low, long high) {
        return low + static_cast<long>(Below(static_cast<std::uint64_t>(high - low + 1)));
    }
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }
    char Digit() { return static_cast<char>('0' + Below(10)); }

private:
    std::mt19937_64 engine_;
};

inline std::string Digits(Random& r, long count) {
    std::string s;
    for (long i = 0; i < count; ++i) s += r.Digit();
    return s;
}

// The separator of a case: "." or ",".
inline char RandomSeparator(Random& r) { return r.OneIn(2) ? '.' : ','; }

// Exact decimal digits of a value between two doubles (their midpoint: the
// double-rounding cases), in d.ddd...e±x form; the long double holds it
// exactly on every processor (64- or 113-bit significand).
inline std::string NearMidpoint(Random& r, char separator) {
    double d, next;
    do {
        d = std::bit_cast<double>(r.Bits() & 0x7FFFFFFFFFFFFFFFu);
        next = std::nextafter(d, INFINITY);
    } while (!std::isfinite(next) || d == 0);
    const long double mid = (static_cast<long double>(d) + static_cast<long double>(next)) / 2;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.45Le", mid);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::string exponent = text.substr(e);
    // Cut to 17 .. 46 digits, sometimes nudging the last one.
    mantissa.resize(static_cast<std::size_t>(r.Between(18, static_cast<long>(mantissa.size()))));
    if (r.OneIn(3)) mantissa.back() = r.Digit();
    mantissa[1] = separator;
    return mantissa + (r.OneIn(2) ? "E" : "e") + exponent.substr(1);
}

// Texts at the edges: the double and extended limits, their subnormals.
inline std::string NearLimit(Random& r, char separator) {
    static const char* const anchors[][2] = {
        {"17976931348623157", "E292"},
        {"179769313486231580793728971", "E282"},
        {"17976931348623159", "E292"},
        {"118973149535723176502", "E4912"},
        {"118973149535723176508", "E4912"},
        {"336210314311209350626", "E-4952"},
        {"364519953188247460253", "E-4971"},
        {"49406564584124654", "E-340"},
        {"24703282292062327", "E-340"},
        {"22250738585072014", "E-324"},
        {"1", "E4932"},
        {"1", "E-4951"},
        {"1", "E308"},
        {"1", "E-324"},
    };
    const auto& anchor = anchors[r.Below(std::size(anchors))];
    // The value is the anchor's integer times 10^exponent.
    std::string digits = anchor[0];
    long exponent = std::stol(anchor[1] + 1);
    if (r.OneIn(2)) {
        const long more = r.Between(1, 6);
        digits += Digits(r, more);
        exponent -= more;
    }
    if (r.OneIn(2)) digits.back() = r.Digit();
    // The separator anywhere, the exponent making up for it.
    const long point = r.Between(0, static_cast<long>(digits.size()));
    exponent += static_cast<long>(digits.size()) - point;
    return (r.OneIn(4) ? "-" : "") + digits.substr(0, static_cast<std::size_t>(point)) + separator +
           digits.substr(static_cast<std::size_t>(point)) + "E" + std::to_string(exponent);
}

// Random spaces, sign, digits, separator, exponent; sometimes junk.
inline std::string PlainText(Random& r, char separator) {
    static const char meaningful[] = "0123456789+-eE. ,\t";
    if (r.OneIn(10)) {
        std::string junk;
        for (long i = r.Between(0, 12); i > 0; --i) {
            junk += r.OneIn(8) ? static_cast<char>(r.Below(256)) : meaningful[r.Below(sizeof meaningful - 1)];
        }
        return junk;
    }
    std::string text(static_cast<std::size_t>(r.OneIn(8) ? r.Between(1, 2) : 0), ' ');
    if (r.OneIn(4)) text += r.OneIn(2) ? "-" : "+";
    text += Digits(r, r.OneIn(6) ? 0 : r.Between(1, 25));
    if (r.OneIn(2)) text += separator;
    if (r.OneIn(2)) text += Digits(r, r.Between(0, 25));
    if (r.OneIn(2)) {
        text += r.OneIn(2) ? "E" : "e";
        if (r.OneIn(2)) text += r.OneIn(2) ? "-" : "+";
        text += std::to_string(r.OneIn(8) ? r.Between(0, 5100) : r.Between(0, 340));
    }
    if (r.OneIn(8)) text += ' ';
    return text;
}

// One number text of any kind.
inline std::string NumberText(Random& r, char separator) {
    switch (r.Below(10)) {
    case 0:
    case 1: return NearMidpoint(r, separator);
    case 2: return NearLimit(r, separator);
    case 3:
        if (r.OneIn(20)) {
            const std::string digits = Digits(r, r.Between(4900, 5000));
            return digits + separator + "E-" + std::to_string(r.Between(0, 499));
        }
        [[fallthrough]];
    default: return PlainText(r, separator);
    }
}

// Doubles of every kind: any bits, subnormals, whole numbers, and decimals
// whose 16th digit is a 5 followed by zeros (15-digit ties).
inline double AnyDouble(Random& r) {
    switch (r.Below(6)) {
    case 0: return std::bit_cast<double>(r.Bits() & 0x800FFFFFFFFFFFFFu);  // subnormal
    case 1: return static_cast<double>(static_cast<long>(r.Bits() % 2000001) - 1000000);
    case 2: {
        const char first = static_cast<char>('1' + r.Below(9));
        const std::string rest = Digits(r, 14);
        const std::string tie = first + ("." + rest) + "5e" + std::to_string(r.Between(-320, 300));
        return std::strtod(tie.c_str(), nullptr);
    }
    default: {
        double d;
        do {
            d = std::bit_cast<double>(r.Bits());
        } while (!std::isfinite(d));
        return d;
    }
    }
}

// An operand text for a formula: zero, negatives, magnitudes that overflow or
// underflow in the formulas, or any number text.
inline std::string OperandText(Random& r, char separator) {
    char buffer[40];
    switch (r.Below(8)) {
    case 0: return r.OneIn(2) ? "0" : "-0";
    case 1: return std::to_string(static_cast<long>(r.Below(2001)) - 1000);
    case 2:
    case 3: {
        std::snprintf(buffer, sizeof buffer, "%.17g", AnyDouble(r));
        std::string text = buffer;
        for (char& c : text) {
            if (c == '.') c = separator;
        }
        return text;
    }
    case 4: {
        std::string text = r.OneIn(2) ? "-1" : "1";
        text += separator;
        text += Digits(r, 3);
        return text + "E" + std::to_string(r.Between(-330, 330));
    }
    default: return NumberText(r, separator);
    }
}

struct FormulaCase {
    calc::TQuantity quantity;
    int option;
    std::string rows[3];
};

inline FormulaCase AnyFormulaCase(Random& r, char separator) {
    FormulaCase c;
    c.quantity = static_cast<calc::TQuantity>(r.Below(4));
    c.option = r.OneIn(16) ? 0 : static_cast<int>(r.Between(1, 3));
    for (std::string& row : c.rows) row = OperandText(r, separator);
    return c;
}

}  // namespace cases
