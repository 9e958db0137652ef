// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the floating-point state the core computes in, held for the life
// of one public call: every exception masked, rounding to nearest, no
// flushing of subnormals, and on the x87 unit a 64-bit significand. The
// caller's state (control words, sticky flags, traps) comes back exactly on
// every way out.
//
// On x86 the control registers of both units are read once on the way in and
// written only when they differ from the computing state; on the way out
// only what changed is written back. Of all these, clearing x87 flags is the
// expensive step (tens of nanoseconds), so code that needs no floating point
// runs outside any scope.
#pragma once

#include "calc/detail/x86_control_registers.h"

#if !(defined(__x86_64__) || defined(__i386__))
#include <cfenv>
#endif

namespace calc::detail {

#if defined(__x86_64__) || defined(__i386__)

class FloatingPointScope {
public:
    FloatingPointScope() : x87Control_(ReadX87Control()), x87Flags_(ReadX87Flags()) {
        if (x87Control_ != kX87Computing) WriteX87Control(kX87Computing);
#if defined(__SSE__)
        mxcsr_ = ReadMxcsr();
        if ((mxcsr_ & ~kMxcsrFlagBits) != kMxcsrComputing) WriteMxcsr(kMxcsrComputing);
#endif
    }
    ~FloatingPointScope() {
        // Flags first: a flag of ours must not meet an unmasked caller's
        // control word, or the caller's next x87 instruction would trap.
        if (ReadX87Flags() != x87Flags_) WriteX87Flags(x87Flags_);
        if (x87Control_ != kX87Computing) WriteX87Control(x87Control_);
#if defined(__SSE__)
        if (ReadMxcsr() != mxcsr_) WriteMxcsr(mxcsr_);
#endif
    }
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    unsigned short x87Control_;
    unsigned short x87Flags_;
#if defined(__SSE__)
    unsigned int mxcsr_;
#endif
};

#else

// Elsewhere through the C library: the default environment is the computing
// state (on arm64 it also clears flush-to-zero).
class FloatingPointScope {
public:
    FloatingPointScope() {
        std::fegetenv(&environment_);
        std::fesetenv(FE_DFL_ENV);
    }
    ~FloatingPointScope() { std::fesetenv(&environment_); }
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    std::fenv_t environment_;
};

#endif

}  // namespace calc::detail
