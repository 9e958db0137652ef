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

// Computes with every exception masked (conditions are checked by the code,
// never trapped), 64-bit precision and rounding to nearest, and hands the
// caller's control word and x87 exception flags back untouched on every way
// out. The extended arithmetic runs on the x87 unit only, so the SSE state is
// not involved.
class X87Extended::Scope {
public:
    Scope() : savedControl_(ReadControlWord()), savedFlags_(ReadFlags()) {
        if (savedControl_ != kComputeControlWord) WriteControlWord(kComputeControlWord);
    }
    ~Scope() {
        // Flags first: a flag of ours must not meet an unmasked caller's
        // control word, or the caller's next x87 instruction would trap.
        if (ReadFlags() != savedFlags_) {
            if (savedFlags_ == 0) {
                __asm__ volatile("fnclex" ::: "memory");
            } else {
                RestoreFlags(savedFlags_);
            }
        }
        if (savedControl_ != kComputeControlWord) WriteControlWord(savedControl_);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Every exception masked, precision control 64 bits, rounding to nearest.
    static constexpr unsigned short kComputeControlWord = 0x037F;

    static unsigned short ReadControlWord() {
        unsigned short cw;
        __asm__ volatile("fnstcw %0" : "=m"(cw) : : "memory");
        return cw;
    }
    static void WriteControlWord(unsigned short cw) { __asm__ volatile("fldcw %0" : : "m"(cw) : "memory"); }

private:
    static constexpr unsigned short kFlagBits = 0x3F;  // IE DE ZE OE UE PE

    static unsigned short ReadFlags() {
        unsigned short sw;
        __asm__ volatile("fnstsw %0" : "=a"(sw) : : "memory");  // the register form: no store and reload
        return sw & kFlagBits;
    }

    // The slow way, through the saved environment; only needed when the
    // caller had flags of its own.
    static void RestoreFlags(unsigned short flags) {
        struct {
            unsigned short control, pad0, status, pad1;
            unsigned int rest[5];
        } env;
        __asm__ volatile("fnstenv %0" : "=m"(env) : : "memory");
        env.status = static_cast<unsigned short>((env.status & ~kFlagBits) | flags);
        __asm__ volatile("fldenv %0" : : "m"(env) : "memory");
    }

    unsigned short savedControl_;
    unsigned short savedFlags_;
};

}  // namespace calc::detail
