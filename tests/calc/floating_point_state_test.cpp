// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseNumber, EvaluateFormula and FormatNumber hand the caller's floating-
// point state back exactly as they found it: exception flags, rounding,
// masks, and on x86 the x87 control word and the SSE control register. Their
// results do not depend on that state, and a caller whose error exceptions
// trap does not trap on anything of theirs.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <functional>
#include <string>

#include "calc/calc.h"
#include "support/calc/random_cases.h"
#include "support/calc/separator_scope.h"

namespace {

using namespace calc;

struct State {
    int flags;
    int rounding;
#if defined(__x86_64__) || defined(__i386__)
    unsigned short x87Control;
    unsigned short x87Flags;
    unsigned int sseControlAndFlags;
#endif
    bool operator==(const State&) const = default;
};

State Capture() {
    State s{};
    s.flags = std::fetestexcept(FE_ALL_EXCEPT);
    s.rounding = std::fegetround();
#if defined(__x86_64__) || defined(__i386__)
    unsigned short status;
    __asm__ volatile("fnstcw %0" : "=m"(s.x87Control));
    __asm__ volatile("fnstsw %0" : "=m"(status));
    __asm__ volatile("stmxcsr %0" : "=m"(s.sseControlAndFlags));
    s.x87Flags = status & 0x3F;
#endif
    return s;
}

std::ostream& operator<<(std::ostream& out, const State& s) {
    out << std::hex << "flags " << s.flags << " rounding " << s.rounding;
#if defined(__x86_64__) || defined(__i386__)
    out << " x87 control " << s.x87Control << " x87 flags " << s.x87Flags << " mxcsr " << s.sseControlAndFlags;
#endif
    return out << std::dec;
}

constexpr int kErrorTraps = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

#if defined(__x86_64__) || defined(__i386__)
// The SSE control and status register: masks 0x1F80, DAZ 0x40, FTZ 0x8000.
void WriteMxcsr(unsigned int mxcsr) { __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr)); }
unsigned int ReadMxcsr() {
    unsigned int mxcsr;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    return mxcsr;
}
unsigned short ReadX87Control() {
    unsigned short control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return control;
}
#endif

// The state a caller may be in, set up on top of the policy; set() is false
// when the processor cannot have it.
struct Caller {
    const char* name;
    std::function<bool()> set;
};

const Caller kCallers[] = {
    {"policy", [] { return true; }},
    {"inexact_and_underflow_pending", [] { return std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW) == 0; }},
    {"every_flag_pending", [] { return std::feraiseexcept(FE_ALL_EXCEPT) == 0; }},
    {"rounding_upward", [] { return std::fesetround(FE_UPWARD) == 0; }},
    {"rounding_downward", [] { return std::fesetround(FE_DOWNWARD) == 0; }},
    {"rounding_toward_zero", [] { return std::fesetround(FE_TOWARDZERO) == 0; }},
#if defined(__x86_64__) || defined(__i386__)
    {"x87_double_precision",
     [] {
         const unsigned short control = 0x027F;
         __asm__ volatile("fldcw %0" : : "m"(control));
         return true;
     }},
    // Flags of one unit only: the other's must not gain them on the way back.
    {"x87_inexact_pending_alone",
     [] {
         volatile long double x = 1.0L;
         x = x / 3.0L;
         return true;
     }},
    {"sse_underflow_and_inexact_pending_alone", [] { return WriteMxcsr(0x1F80 | 0x30), true; }},
    // A subnormal operand traps; std::to_chars compares its argument.
    {"sse_denormal_operand_trap_unmasked", [] { return WriteMxcsr(0x1E80), true; }},
    // Subnormal operands read as zero.
    {"sse_denormals_are_zero", [] { return WriteMxcsr(0x1FC0), true; }},
    // Subnormal results written as zero.
    {"sse_flush_to_zero", [] { return WriteMxcsr(0x9F80), true; }},
    {"sse_flush_to_zero_and_denormals_are_zero_rounding_upward",
     [] { return WriteMxcsr(0x1F80 | 0x8040 | 0x4000), true; }},
#endif
#if defined(__GLIBC__)
    {"error_exceptions_trap", [] { return feenableexcept(kErrorTraps) != -1; }},
#endif
};

struct Call {
    const char* name;
    std::function<TFormulaOutcome()> run;
};

TFormulaOutcome Parsed(const std::string& text) { return {foResult, FormatNumber(ParseNumber(text))}; }

const Call kCalls[] = {
    {"parse_inexact_inside", [] { return Parsed("3.0000000000000000000001"); }},
    {"parse_tenth", [] { return Parsed("0.1"); }},
    {"parse_double_rounding", [] { return Parsed("31.162134"); }},
    {"parse_beyond_double", [] { return Parsed("1e400"); }},
    {"parse_beyond_extended", [] { return Parsed("1e4933"); }},
    {"parse_not_a_number", [] { return Parsed("1e5000"); }},
    {"parse_digits_overflow", [] { return Parsed("1." + std::string(5000, '9')); }},
    {"parse_below_double", [] { return Parsed("1E-400"); }},
    {"parse_subnormal", [] { return Parsed("4.9E-324"); }},
    {"parse_double_subnormal", [] { return Parsed("1e-320"); }},
    {"parse_extended_subnormal", [] { return Parsed("1E-4940"); }},
    {"evaluate_third", [] { return EvaluateFormula(qtCurrent, 1, "1", "3", ""); }},
    {"evaluate_division_by_zero", [] { return EvaluateFormula(qtCurrent, 1, "5", "0", ""); }},
    {"evaluate_zero_over_zero", [] { return EvaluateFormula(qtCurrent, 1, "0", "0", ""); }},
    {"evaluate_root_of_negative", [] { return EvaluateFormula(qtCurrent, 3, "", "-4", "36"); }},
    {"evaluate_overflow", [] { return EvaluateFormula(qtVoltage, 1, "1e200", "1e200", ""); }},
    {"evaluate_subnormal", [] { return EvaluateFormula(qtVoltage, 1, "1e-155", "1e-155", ""); }},
    {"evaluate_deep_subnormal", [] { return EvaluateFormula(qtVoltage, 1, "1e-160", "1e-160", ""); }},
    {"evaluate_below_double", [] { return EvaluateFormula(qtVoltage, 1, "1e-200", "1e-200", ""); }},
    {"evaluate_wide_intermediate", [] { return EvaluateFormula(qtPower, 2, "1e200", "", "1e100"); }},
    {"evaluate_bad_row", [] { return EvaluateFormula(qtPower, 2, "1e400", "", "1"); }},
    {"format_subnormal",
     [] {
         return TFormulaOutcome{foResult, FormatNumber(4.9406564584124654E-324)};
     }},
    {"format_largest",
     [] {
         return TFormulaOutcome{foResult, FormatNumber(DBL_MAX)};
     }},
    {"format_third",
     [] {
         return TFormulaOutcome{foResult, FormatNumber(1.0 / 3)};
     }},
};

// Puts the policy back, traps included.
void ResetEverything() {
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    ResetArithmetic();
}

// One row for each state a caller may be in: every call gets it back exactly
// and gives what it gives under the policy.
class CallerState : public testing::TestWithParam<Caller> {
protected:
    SeparatorScope dot_{'.'};
    void TearDown() override { ResetEverything(); }
};

TEST_P(CallerState, ComesBackExactlyAndChangesNoOutcome) {
    for (const Call& call : kCalls) {
        SCOPED_TRACE(call.name);
        ResetEverything();
        const std::string expected = cases::Outcome(call.run);
        ResetEverything();
        if (!GetParam().set()) GTEST_SKIP() << "not on this processor";
        const State before = Capture();
        const std::string outcome = cases::Outcome(call.run);
        const State after = Capture();
        // With traps on, a flag left pending would fault here.
        volatile double d = 1.0;
        d = d / 3.0;
#if defined(__x86_64__) || defined(__i386__)
        volatile long double x = 1.0L;
        x = x / 3.0L;
#endif
        ResetEverything();
        EXPECT_EQ(after, before);
        EXPECT_EQ(outcome, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Callers, CallerState, testing::ValuesIn(kCallers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatingPointState, ResetArithmeticRestoresThePolicy) {
    std::fesetround(FE_DOWNWARD);
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
#if defined(__x86_64__) || defined(__i386__)
    WriteMxcsr(0x1F80 | 0x8040 | 0x4000 | 0x30);  // FTZ, DAZ, rounding downward, flags
    const unsigned short control = 0x027F;
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
    ResetArithmetic();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(ReadMxcsr(), 0x1F80u);
    EXPECT_EQ(ReadX87Control(), 0x037F);
#endif
}

}  // namespace
