// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: everything one public call computes in, taken once: the
// floating-point state, then the extended format's own (MPFR's exponent
// range); given back in the reverse order.
#pragma once

#include "calc/detail/floating_point_scope.h"

namespace calc::detail {

template <class X>
class ComputingScope {
public:
    ComputingScope() = default;
    ComputingScope(const ComputingScope&) = delete;
    ComputingScope& operator=(const ComputingScope&) = delete;

private:
    FloatingPointScope floatingPoint_;
    typename X::Scope format_;
};

}  // namespace calc::detail
