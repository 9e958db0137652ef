// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any quantity, option and row texts: the notice exactly when no formula is
// chosen, otherwise a result text that reads back, or one of the core's errors.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "both_formats.h"
#include "calc/calc.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto quantity = static_cast<calc::TQuantity>(input.ConsumeIntegralInRange<int>(0, 3));
    const int option = input.ConsumeIntegralInRange<int>(-1, 4);
    calc::SetDecimalSeparator(input.ConsumeBool() ? ',' : '.');
    const std::string row1 = input.ConsumeRandomLengthString(2000);
    const std::string row2 = input.ConsumeRandomLengthString(2000);
    const std::string row3 = input.ConsumeRemainingBytesAsString();

    const bool chosen = option >= 1 && option <= 3;
#if VENTAR_FUZZ_BOTH_FORMATS
    {
        using namespace calc::detail;
        FUZZ_CHECK(
            cases::Outcome([&] { return EvaluateFormulaIn<X87Extended>(quantity, option, row1, row2, row3); }) ==
            cases::Outcome([&] { return EvaluateFormulaIn<MpfrExtended>(quantity, option, row1, row2, row3); }));
    }
#endif
    try {
        const calc::TFormulaOutcome outcome = calc::EvaluateFormula(quantity, option, row1, row2, row3);
        if (!chosen) {
            FUZZ_CHECK(outcome.Kind == calc::foNoFormula && outcome.Text == calc::kNoFormulaNotice);
            return 0;
        }
        FUZZ_CHECK(outcome.Kind == calc::foResult && !outcome.Text.empty());
        try {
            calc::ParseNumber(outcome.Text);
        } catch (const calc::EOverflow&) {
            // Only the largest doubles round up past the limit at 15 digits.
            FUZZ_CHECK(outcome.Text.find("E308") != std::string::npos);
        }
    } catch (const calc::EConvertError&) {
        FUZZ_CHECK(chosen);
    } catch (const calc::EMathError&) {
        FUZZ_CHECK(chosen);
    }
    return 0;
}
