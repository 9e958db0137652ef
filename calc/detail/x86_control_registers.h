// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the x87 unit's control and status words and the SSE unit's
// control and status register (MXCSR), each read or written by one
// instruction. The no-wait forms: a caller's pending x87 exception must not
// fault inside the core.
#pragma once

#if defined(__x86_64__) || defined(__i386__)

namespace calc::detail {

// Every exception masked, precision control 64 bits, rounding to nearest.
inline constexpr unsigned short kX87Computing = 0x037F;
inline constexpr unsigned short kX87FlagBits = 0x3F;  // IE DE ZE OE UE PE

inline unsigned short ReadX87Control() {
    unsigned short control;
    __asm__ volatile("fnstcw %0" : "=m"(control) : : "memory");
    return control;
}

inline void WriteX87Control(unsigned short control) { __asm__ volatile("fldcw %0" : : "m"(control) : "memory"); }

inline unsigned short ReadX87Flags() {
    unsigned short status;
    __asm__ volatile("fnstsw %0" : "=a"(status) : : "memory");  // the register form: no store and reload
    return status & kX87FlagBits;
}

// Sets the six flags to exactly these. Clearing them all takes one
// instruction; any other set goes through the saved environment.
inline void WriteX87Flags(unsigned short flags) {
    if (flags == 0) {
        __asm__ volatile("fnclex" : : : "memory");
        return;
    }
    struct {
        unsigned short control, pad0, status, pad1;
        unsigned int rest[5];
    } environment;
    __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
    environment.status = static_cast<unsigned short>((environment.status & ~kX87FlagBits) | flags);
    __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
}

#if defined(__SSE__)
// Every exception masked, rounding to nearest, subnormals neither read nor
// written as zero (no DAZ, no FTZ), no flags.
inline constexpr unsigned int kMxcsrComputing = 0x1F80;
inline constexpr unsigned int kMxcsrFlagBits = 0x3F;

inline unsigned int ReadMxcsr() {
    unsigned int mxcsr;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    return mxcsr;
}

// Flags and controls at once; a flag whose exception is unmasked does not
// fault on being written, only an instruction that raises it does.
inline void WriteMxcsr(unsigned int mxcsr) { __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory"); }
#endif

}  // namespace calc::detail

#endif
