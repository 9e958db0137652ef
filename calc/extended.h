// Internal: the 80-bit extended format and the x87 state the core computes in.
#pragma once

#include <limits>

#if !(defined(__x86_64__) || defined(__i386__)) || !defined(__GNUC__)
#error "Вентар's core needs the x87 80-bit long double of GCC or Clang on x86"
#endif

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the 80-bit extended format (64-bit significand)");

namespace calc::detail {

using Extended = long double;

// x87 control word: every exception masked (we detect conditions ourselves and
// never trap), precision control 64 bits, rounding to nearest.
inline constexpr unsigned short kComputeControlWord = 0x037F;

inline unsigned short ReadControlWord() {
    unsigned short cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

inline void WriteControlWord(unsigned short cw) { __asm__ volatile("fldcw %0" : : "m"(cw)); }

inline constexpr unsigned short kStatusFlags = 0x3F;  // IE DE ZE OE UE PE

inline unsigned short ReadStatusFlags() {
    unsigned short sw;
    __asm__ volatile("fnstsw %0" : "=m"(sw));
    return sw & kStatusFlags;
}

inline void ClearStatusFlags() { __asm__ volatile("fnclex"); }

// Puts back exactly the given x87 exception flags (the slow way, through the
// saved environment; only needed when the caller had flags of its own).
inline void RestoreStatusFlags(unsigned short flags) {
    struct {
        unsigned short control, pad0, status, pad1;
        unsigned int rest[5];
    } env;
    __asm__ volatile("fnstenv %0" : "=m"(env));
    env.status = static_cast<unsigned short>((env.status & ~kStatusFlags) | flags);
    __asm__ volatile("fldenv %0" : : "m"(env));
}

// Computes under kComputeControlWord and hands back the caller's control word
// and x87 exception flags untouched on every way out. The extended
// arithmetic runs on the x87 unit only, so the SSE state is not involved.
class ComputeScope {
public:
    ComputeScope() : savedControl_(ReadControlWord()), savedFlags_(ReadStatusFlags()) {
        if (savedControl_ != kComputeControlWord) WriteControlWord(kComputeControlWord);
    }
    ~ComputeScope() {
        if (ReadControlWord() != savedControl_) WriteControlWord(savedControl_);
        const unsigned short flags = ReadStatusFlags();
        if (flags == savedFlags_) return;
        if (savedFlags_ == 0) {
            ClearStatusFlags();
        } else {
            RestoreStatusFlags(savedFlags_);
        }
    }
    ComputeScope(const ComputeScope&) = delete;
    ComputeScope& operator=(const ComputeScope&) = delete;

private:
    unsigned short savedControl_;
    unsigned short savedFlags_;
};

}  // namespace calc::detail
