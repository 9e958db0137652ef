// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any finite double, written, read back and written again: after one round
// the text no longer changes.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/calc.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    std::uint64_t bits;
    std::memcpy(&bits, data, sizeof bits);
    const double value = std::bit_cast<double>(bits);
    if (!std::isfinite(value)) return 0;
    calc::SetDecimalSeparator(data[8] & 1 ? ',' : '.');

    const std::string first = calc::FormatNumber(value);
    double once;
    try {
        once = calc::ParseNumber(first);
    } catch (const calc::EOverflow&) {
        FUZZ_CHECK(std::fabs(value) > 1.7976931348623e308);  // 15 digits round past the limit
        return 0;
    }
    const std::string second = calc::FormatNumber(once);
    const std::string third = calc::FormatNumber(calc::ParseNumber(second));
    FUZZ_CHECK(third == second);
    return 0;
}
