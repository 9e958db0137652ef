// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the texts people type (at most 19 digits, scaled by 10^-27 to
// 10^27) to the very double the extended arithmetic gives for them, computed
// in integers alone. There one product or quotient by an exact power of ten
// is rounded to 64 bits, then to 53; here the same two roundings are made on
// the exact value. No floating-point instruction runs, so the caller's state
// is neither needed nor touched and no flag has to be cleared afterwards
// (clearing x87 flags costs more than the whole conversion). Every other text
// goes through the extended arithmetic.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "calc/detail/double_bits.h"

namespace calc::detail {

// 10^k = 5^k * 2^k, and 5^k fits a 64-bit significand up to k = 27.
inline constexpr int kShortDecimalDecades = 27;

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 Uint128;

inline constexpr auto kPowersOfFive = [] {
    struct {
        std::uint64_t value[kShortDecimalDecades + 1];
    } powers{};
    powers.value[0] = 1;
    for (int k = 1; k <= kShortDecimalDecades; ++k) powers.value[k] = powers.value[k - 1] * 5;
    return powers;
}();

// significand * 2^exponent, plus whether nonzero bits lie below it.
struct ExactBinary {
    Uint128 significand;
    int exponent;
    bool sticky;
};

inline int BitLength(Uint128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// To `bits` significant bits, to nearest with ties to even.
inline ExactBinary RoundToBits(ExactBinary b, int bits) {
    int length = BitLength(b.significand);
    if (length <= bits) {
        if (!b.sticky) return b;
        const int shift = bits + 1 - length;
        b.significand <<= shift;
        b.exponent -= shift;
        length = bits + 1;
    }
    const int dropped = length - bits;
    const Uint128 half = Uint128{1} << (dropped - 1);
    const Uint128 rest = b.significand & ((half << 1) - 1);
    ExactBinary r{b.significand >> dropped, b.exponent + dropped, false};
    if (rest > half || (rest == half && (b.sticky || (r.significand & 1) != 0))) {
        ++r.significand;
        if (r.significand >> bits != 0) {
            r.significand >>= 1;
            ++r.exponent;
        }
    }
    return r;
}

// digits * 10^decades, negated when asked; nothing when outside the range
// this handles.
inline std::optional<double> ShortDecimalToDouble(std::uint64_t digits, int decades, bool negative) {
    if (decades < -kShortDecimalDecades || decades > kShortDecimalDecades) return std::nullopt;
    const std::uint64_t sign = negative ? kSignBit : 0;
    if (digits == 0) return std::bit_cast<double>(sign);

    ExactBinary exact;
    if (decades >= 0) {
        exact = {Uint128{digits} * kPowersOfFive.value[decades], decades, false};
    } else {
        // The digits brought to 64 bits, then 64 more: the quotient by
        // 5^q < 2^63 has at least 65 bits, the remainder says what is left.
        const int shift = std::countl_zero(digits);
        const Uint128 numerator = Uint128{digits << shift} << 64;
        const std::uint64_t five = kPowersOfFive.value[-decades];
        const Uint128 quotient = numerator / five;
        exact = {quotient, decades - shift - 64, numerator - quotient * five != 0};
    }
    ExactBinary d = RoundToBits(RoundToBits(exact, 64), 53);
    const int length = BitLength(d.significand);
    d.significand <<= 53 - length;
    d.exponent -= 53 - length;
    const int biased = d.exponent + 52 + 1023;
    if (biased < 1 || biased > 2046) return std::nullopt;  // not reached from the range above
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(biased) << 52 |
                                 (static_cast<std::uint64_t>(d.significand) & ~(std::uint64_t{1} << 52)));
}

#else

// Without 128-bit integers every text goes through the extended arithmetic.
inline std::optional<double> ShortDecimalToDouble(std::uint64_t, int, bool) { return std::nullopt; }

#endif

}  // namespace calc::detail
