// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: an extended value taken apart, the form in which the two
// implementations of the extended format are built from tables and compared.
#pragma once

#include <cstdint>

namespace calc::detail {

struct ExtendedParts {
    enum Kind { kZero, kFinite, kInfinite, kNaN };
    Kind kind = kZero;
    bool negative = false;
    // For kFinite: value = significand * 2^exponent, the significand's top bit
    // set (subnormals too, so that every value has one spelling).
    std::uint64_t significand = 0;
    int exponent = 0;

    friend bool operator==(const ExtendedParts&, const ExtendedParts&) = default;
};

}  // namespace calc::detail
