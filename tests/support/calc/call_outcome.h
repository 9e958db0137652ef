// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one call of the core gave, in a form that two runs can compare exactly.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "calc/calc.h"

namespace cases {

// What a call gave, in a form that two runs can compare exactly: the double's
// bits or the text, or the error's class and message.
template <class Call>
std::string Outcome(Call call) {
    char buffer[32];
    try {
        const auto result = call();
        if constexpr (std::is_same_v<decltype(result), const double>) {
            std::snprintf(buffer, sizeof buffer, "%016llx",
                          static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(result)));
            return buffer;
        } else {
            return std::to_string(result.Kind) + ":" + result.Text;
        }
    } catch (const calc::EConvertError& e) {
        return "EConvertError:" + e.Message();
    } catch (const calc::EOverflow& e) {
        return "EOverflow:" + e.Message();
    } catch (const calc::EZeroDivide& e) {
        return "EZeroDivide:" + e.Message();
    } catch (const calc::EInvalidOp& e) {
        return "EInvalidOp:" + e.Message();
    }
}

}  // namespace cases
