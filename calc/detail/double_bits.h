// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: tests on a double made on its bits. A floating-point comparison
// of a subnormal sets the SSE unit's denormal-operand flag, and the core
// hands the caller's floating-point state back untouched.
#pragma once

#include <bit>
#include <cstdint>

namespace calc::detail {

inline constexpr std::uint64_t kSignBit = 0x8000000000000000u;
inline constexpr std::uint64_t kExponentBits = 0x7FF0000000000000u;

inline bool IsInfiniteDouble(double d) { return (std::bit_cast<std::uint64_t>(d) & ~kSignBit) == kExponentBits; }
inline bool IsNaNDouble(double d) { return (std::bit_cast<std::uint64_t>(d) & ~kSignBit) > kExponentBits; }
inline bool IsZeroDouble(double d) { return (std::bit_cast<std::uint64_t>(d) & ~kSignBit) == 0; }
inline bool IsSubnormalDouble(double d) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d) & ~kSignBit;
    return bits != 0 && (bits & kExponentBits) == 0;
}
inline bool HasSignBit(double d) { return (std::bit_cast<std::uint64_t>(d) & kSignBit) != 0; }
inline double Magnitude(double d) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(d) & ~kSignBit); }

}  // namespace calc::detail
