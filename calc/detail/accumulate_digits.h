// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the digits of a number text as one extended value X.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc::detail {

// Every mantissa digit in order, N := N * 10 + d, each step rounded. While N
// fits 64 bits every step is exact, so it is kept in an integer until then.
// Once N has overflowed nothing can bring it back, so the remaining digits
// are not fed to the arithmetic: an operation on infinity costs a microcode
// assist per digit on some x87 units.
template <class X>
X AccumulateDigits(std::string_view integerDigits, std::string_view fractionDigits, bool& overflowed) {
    overflowed = false;
    std::uint64_t exact = 0;
    std::size_t used = 0;
    const std::size_t count = integerDigits.size() + fractionDigits.size();
    auto digitAt = [&](std::size_t i) {
        const char c = i < integerDigits.size() ? integerDigits[i] : fractionDigits[i - integerDigits.size()];
        return static_cast<unsigned>(c - '0');
    };
    for (; used < count; ++used) {
        const unsigned d = digitAt(used);
        if (exact > (UINT64_MAX - d) / 10) break;
        exact = exact * 10 + d;
    }
    X n = X::FromInteger(exact);
    // Overflow is looked for once per block; a block's few extra operations
    // on infinity are a bounded cost.
    constexpr std::size_t kBlock = 32;
    while (used < count) {
        const std::size_t blockEnd = std::min(count, used + kBlock);
        for (; used < blockEnd; ++used) n.AppendDigit(digitAt(used));
        if (n.IsInfinite()) {
            overflowed = true;
            break;
        }
    }
    return n;
}

}  // namespace calc::detail
