// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: one expression of two doubles, evaluated over an extended format
// X (see extended.h), so that both implementations run the very same steps.
#pragma once

#include "calc/calc.h"
#include "calc/detail/double_bits.h"
#include "calc/detail/formulas.h"

namespace calc::detail {

// Each operation is checked as it happens, so the first one at fault raises.
template <class X>
X Divide(const X& dividend, const X& divisor) {
    if (divisor.IsZero()) {
        if (dividend.IsZero()) throw EInvalidOp();
        throw EZeroDivide();
    }
    return dividend / divisor;
}

template <class X>
X SquareRoot(const X& x) {
    if (x.IsBelowZero()) throw EInvalidOp();  // -0 is not below zero: its root is -0
    return Sqrt(x);
}

template <class X>
X Evaluate(Expression expression, const X& a, const X& b) {
    switch (expression) {
    case Expression::AOverB: return Divide(a, b);
    case Expression::BOverA: return Divide(b, a);
    case Expression::RootOfBOverA: return SquareRoot(Divide(b, a));
    case Expression::ATimesB: return a * b;
    case Expression::RootOfBTimesA: return SquareRoot(b * a);
    case Expression::AOverBSquared: return Divide(a, b * b);
    case Expression::ASquaredOverB: return Divide(a * a, b);
    case Expression::BSquaredTimesA: return (b * b) * a;
    }
    return X();
}

// The value of the expression on two doubles, rounded once to double; the
// caller holds a ComputingScope<X>.
template <class X>
double EvaluateExpression(Expression expression, double a, double b) {
    const double result = X::Settled(Evaluate(expression, X::FromDouble(a), X::FromDouble(b)).ToDouble());
    if (IsInfiniteDouble(result)) throw EOverflow();
    return result;
}

}  // namespace calc::detail
