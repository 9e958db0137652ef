#include <cmath>
#include <string>

#include "calc/calc.h"
#include "calc/extended.h"
#include "calc/powers_of_ten.h"

namespace calc {
namespace {

using detail::Extended;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent is read digit by digit until its value reaches this bound;
// a digit left over makes the text invalid (so 1E5000 is no number).
constexpr int kExponentStop = 500;

// Beyond this many negative decades every extended value is zero.
constexpr int kVanishingDecades = 5120;

// x * 10^k in three table steps, each product or quotient rounded once.
Extended ScaleByPowerOfTen(Extended x, int k) {
    if (k == 0) return x;
    const long m = k < 0 ? -static_cast<long>(k) : k;
    if (k < 0 && m >= kVanishingDecades) return 0.0L;
    const long j = (m / 32) % 16;
    const long h = m / 512;
    if (k > 0) {
        x = x * detail::kPowersOfTen1[m % 32];
        if (j != 0) x = x * detail::kPowersOfTen32[j];
        if (h != 0) x = x * detail::kPowersOfTen512[h];
    } else {
        x = x / detail::kPowersOfTen1[m % 32];
        if (j != 0) x = x / detail::kPowersOfTen32[j];
        if (h != 0) x = x / detail::kPowersOfTen512[h];
    }
    return x;
}

struct Scanned {
    bool valid = false;
    bool negative = false;
    Extended digits = 0.0L;  // every mantissa digit, accumulated in order
    bool digitsOverflowed = false;
    long fractionDigits = 0;
    int exponent = 0;
};

// Reads the text once, left to right, and accumulates the mantissa digits.
Scanned Scan(std::string_view text, char separator) {
    Scanned s;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ') ++i;
    };
    Extended digits = 0.0L;  // kept local so that it stays in an x87 register
    auto readDigits = [&]() {
        const std::size_t first = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            digits = digits * 10.0L;
            digits = digits + static_cast<Extended>(text[i] - '0');
        }
        return static_cast<long>(i - first);
    };

    skipSpaces();
    if (i < n && (text[i] == '+' || text[i] == '-')) s.negative = text[i++] == '-';
    const std::size_t mantissaStart = i;
    readDigits();
    if (i < n && text[i] == separator) {
        ++i;
        s.fractionDigits = readDigits();
    }
    s.digits = digits;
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
    s.digitsOverflowed = std::isinf(s.digits);
    return s;
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

}  // namespace

double ParseNumber(std::string_view text) {
    Extended x;
    {
        detail::ComputeScope scope;
        const Scanned s = Scan(text, DecimalSeparator());
        if (!s.valid) ThrowNotANumber(text);
        // A text of a million digits still fits: the count is bounded by the
        // text's length, and the difference stays far inside long.
        const long k = static_cast<long>(s.exponent) - s.fractionDigits;
        const int clamped = k < -kVanishingDecades ? -kVanishingDecades : static_cast<int>(k);
        x = ScaleByPowerOfTen(s.digits, clamped);
        if (s.negative) x = -x;
        if (s.digitsOverflowed || std::isinf(x)) ThrowNotANumber(text);
    }
    const double result = static_cast<double>(x);
    if (std::isinf(result)) throw EOverflow();
    return result;
}

}  // namespace calc
