// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: extended values on the x87 unit (the 80-bit long double of GCC and
// Clang on x86). The fast path, and the reference for the portable one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/detail/extended_parts.h"

#if !(defined(__x86_64__) || defined(__i386__)) || !defined(__GNUC__)
#error "the x87 path needs the 80-bit long double of GCC or Clang on x86"
#endif

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format (64-bit significand)");

namespace calc::detail {

class X87Extended {
public:
    X87Extended() = default;

    static X87Extended FromDouble(double d) { return X87Extended(d); }  // exact

    static X87Extended FromInteger(std::uint64_t n) { return X87Extended(static_cast<long double>(n)); }  // exact

    // Exact when significand * 2^exponent is representable.
    static X87Extended FromParts(std::uint64_t significand, int exponent) {
        return X87Extended(std::ldexp(static_cast<long double>(significand), exponent));
    }

    ExtendedParts ToParts() const {
        ExtendedParts p;
        p.negative = std::signbit(v_);
        if (std::isnan(v_)) {
            p = ExtendedParts{ExtendedParts::kNaN};  // a NaN's sign means nothing
        } else if (std::isinf(v_)) {
            p.kind = ExtendedParts::kInfinite;
        } else if (v_ != 0) {
            int e = 0;
            const long double m = std::frexp(std::fabs(v_), &e);  // m in [0.5, 1)
            p.kind = ExtendedParts::kFinite;
            p.significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
            p.exponent = e - 64;
        }
        return p;
    }

    // this := this * 10 + digit, each step rounded.
    void AppendDigit(unsigned digit) {
        v_ = v_ * 10.0L;
        v_ = v_ + static_cast<long double>(digit);
    }

    friend X87Extended operator+(X87Extended a, X87Extended b) { return X87Extended(a.v_ + b.v_); }
    friend X87Extended operator-(X87Extended a, X87Extended b) { return X87Extended(a.v_ - b.v_); }
    friend X87Extended operator*(X87Extended a, X87Extended b) { return X87Extended(a.v_ * b.v_); }
    friend X87Extended operator/(X87Extended a, X87Extended b) { return X87Extended(a.v_ / b.v_); }
    friend X87Extended operator-(X87Extended a) { return X87Extended(-a.v_); }
    friend X87Extended Sqrt(X87Extended a) { return X87Extended(__builtin_sqrtl(a.v_)); }

    bool IsZero() const { return v_ == 0; }
    bool IsBelowZero() const { return v_ < 0; }  // -0 is not
    bool IsInfinite() const { return std::isinf(v_); }

    // One rounding to nearest, ties to even; infinite beyond the double range.
    double ToDouble() const { return static_cast<double>(v_); }

    // Makes a result of the x87 unit land in memory before the scope that
    // computed it ends: the compiler knows nothing of the control word.
    static double Settled(double d) {
        __asm__ volatile("" : "+m"(d));
        return d;
    }

    class Scope;

private:
    explicit X87Extended(long double v) : v_(v) {}
    long double v_ = 0;
};

// The x87 unit keeps no state of its own beyond the floating-point state
// (see floating_point_scope.h).
class X87Extended::Scope {};

}  // namespace calc::detail
