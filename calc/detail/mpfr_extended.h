// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: extended values emulated with GNU MPFR, for processors without an
// x87 unit. Each operation is rounded once to a 64-bit significand and, below
// the normal range, once into the format's subnormals (mpfr_subnormalize
// avoids the double rounding), which is what the x87 unit does.
#pragma once

#include <cstdint>
#include <cstring>

#include <mpfr.h>

#include "calc/detail/extended_parts.h"

namespace calc::detail {

class MpfrExtended {
public:
    static constexpr mpfr_prec_t kPrecision = 64;
    // MPFR writes a value as 0.1... * 2^e. The largest finite extended value
    // lies just below 2^16384; the smallest subnormal is 2^-16445.
    static constexpr mpfr_exp_t kEmax = 16384;
    static constexpr mpfr_exp_t kEmin = -16444;

    MpfrExtended() {
        mpfr_custom_init(limbs_, kPrecision);
        mpfr_custom_init_set(&value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    }
    // The significand lives inside the object: a copy points at its own.
    MpfrExtended(const MpfrExtended& other) { CopyFrom(other); }
    MpfrExtended& operator=(const MpfrExtended& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    static MpfrExtended FromDouble(double d) {
        MpfrExtended x;
        mpfr_set_d(&x.value_, d, MPFR_RNDN);  // exact: 53 bits, in range
        return x;
    }

    static MpfrExtended FromInteger(std::uint64_t n) {  // exact
        MpfrExtended x;
        if constexpr (sizeof(unsigned long) >= sizeof n) {
            mpfr_set_ui(&x.value_, n, MPFR_RNDN);
        } else {  // in two halves
            mpfr_set_ui(&x.value_, static_cast<unsigned long>(n >> 32), MPFR_RNDN);
            mpfr_mul_2ui(&x.value_, &x.value_, 32, MPFR_RNDN);
            mpfr_add_ui(&x.value_, &x.value_, static_cast<unsigned long>(n & 0xFFFFFFFFu), MPFR_RNDN);
        }
        return x;
    }

    // Exact when significand * 2^exponent is representable.
    static MpfrExtended FromParts(std::uint64_t significand, int exponent) {
        MpfrExtended x = FromInteger(significand);
        const int t = mpfr_mul_2si(&x.value_, &x.value_, exponent, MPFR_RNDN);
        mpfr_subnormalize(&x.value_, t, MPFR_RNDN);
        return x;
    }

    ExtendedParts ToParts() const {
        ExtendedParts p;
        p.negative = mpfr_signbit(&value_) != 0;
        if (mpfr_nan_p(&value_)) {
            p = ExtendedParts{ExtendedParts::kNaN};  // a NaN's sign means nothing
        } else if (mpfr_inf_p(&value_)) {
            p.kind = ExtendedParts::kInfinite;
        } else if (!mpfr_zero_p(&value_)) {
            p.kind = ExtendedParts::kFinite;
            for (std::size_t i = 0; i < kLimbs; ++i) {
                p.significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
            }
            p.exponent = static_cast<int>(mpfr_get_exp(&value_)) - 64;
        }
        return p;
    }

    // this := this * 10 + digit, each step rounded.
    void AppendDigit(unsigned digit) {
        Round(mpfr_mul_ui(&value_, &value_, 10, MPFR_RNDN));
        if (digit != 0) {
            Round(mpfr_add_ui(&value_, &value_, digit, MPFR_RNDN));
        } else if (mpfr_zero_p(&value_)) {
            mpfr_set_zero(&value_, +1);  // -0 + +0 is +0 (MPFR would keep the sign)
        }
    }

    friend MpfrExtended operator+(const MpfrExtended& a, const MpfrExtended& b) {
        MpfrExtended r;
        r.Round(mpfr_add(&r.value_, &a.value_, &b.value_, MPFR_RNDN));
        return r;
    }
    friend MpfrExtended operator-(const MpfrExtended& a, const MpfrExtended& b) {
        MpfrExtended r;
        r.Round(mpfr_sub(&r.value_, &a.value_, &b.value_, MPFR_RNDN));
        return r;
    }
    friend MpfrExtended operator*(const MpfrExtended& a, const MpfrExtended& b) {
        MpfrExtended r;
        r.Round(mpfr_mul(&r.value_, &a.value_, &b.value_, MPFR_RNDN));
        return r;
    }
    friend MpfrExtended operator/(const MpfrExtended& a, const MpfrExtended& b) {
        MpfrExtended r;
        r.Round(mpfr_div(&r.value_, &a.value_, &b.value_, MPFR_RNDN));
        return r;
    }
    friend MpfrExtended operator-(const MpfrExtended& a) {
        MpfrExtended r(a);
        mpfr_neg(&r.value_, &r.value_, MPFR_RNDN);
        return r;
    }
    friend MpfrExtended Sqrt(const MpfrExtended& a) {
        MpfrExtended r;
        r.Round(mpfr_sqrt(&r.value_, &a.value_, MPFR_RNDN));
        return r;
    }

    bool IsZero() const { return mpfr_zero_p(&value_) != 0; }
    bool IsBelowZero() const { return mpfr_sgn(&value_) < 0; }  // -0 is not
    bool IsInfinite() const { return mpfr_inf_p(&value_) != 0; }

    // One rounding to nearest, ties to even, subnormal doubles included;
    // infinite beyond the double range, as the x87 unit's store gives.
    double ToDouble() const { return mpfr_get_d(&value_, MPFR_RNDN); }

    static double Settled(double d) { return d; }

    class Scope;

private:
    static constexpr std::size_t kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    void CopyFrom(const MpfrExtended& other) {
        std::memcpy(limbs_, other.limbs_, sizeof limbs_);
        value_ = other.value_;
        mpfr_custom_move(&value_, limbs_);
    }

    // The second rounding, into the subnormal range; exact elsewhere.
    void Round(int ternary) { mpfr_subnormalize(&value_, ternary, MPFR_RNDN); }

    mp_limb_t limbs_[kLimbs]{};  // unused for zero and infinity, but always copied
    __mpfr_struct value_;
};

// Sets MPFR's exponent range to the extended format's for the computation and
// hands back the caller's range and MPFR flags on every way out. The
// floating-point state (mpfr_get_d computes with doubles) is held by the
// FloatingPointScope taken before this one.
class MpfrExtended::Scope {
public:
    Scope() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save()) {
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
    }
    ~Scope() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t flags_;
};

}  // namespace calc::detail
