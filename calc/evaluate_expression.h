// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the twelve formulas, evaluated once over an extended format X
// (see extended.h), so that both implementations run the very same steps.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/double_bits.h"
#include "calc/read_number.h"

namespace calc::detail {

enum class Expression {
    AOverB,          // a / b
    BOverA,          // b / a
    RootOfBOverA,    // sqrt(b / a)
    ATimesB,         // a * b
    RootOfBTimesA,   // sqrt(b * a)
    AOverBSquared,   // a / (b * b)
    ASquaredOverB,   // (a * a) / b
    BSquaredTimesA,  // (b * b) * a
};

// Rows are numbered 1 to 3; a is converted before b.
struct Formula {
    int rowA;
    int rowB;
    Expression expression;
};

inline constexpr Formula kFormulas[4][3] = {
    // qtCurrent: I = U/R, I = P/U, I = sqrt(P/R)
    {{1, 2, Expression::AOverB}, {1, 3, Expression::BOverA}, {2, 3, Expression::RootOfBOverA}},
    // qtVoltage: U = I*R, U = P/I, U = sqrt(P*R)
    {{1, 2, Expression::ATimesB}, {1, 3, Expression::BOverA}, {3, 2, Expression::RootOfBTimesA}},
    // qtResistance: R = P/I^2, R = U/I, R = U^2/P
    {{3, 2, Expression::AOverBSquared}, {2, 1, Expression::BOverA}, {1, 3, Expression::ASquaredOverB}},
    // qtPower: P = U*I, P = U^2/R, P = I^2*R
    {{1, 2, Expression::ATimesB}, {1, 3, Expression::ASquaredOverB}, {3, 2, Expression::BSquaredTimesA}},
};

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

// The value of the expression on two doubles, rounded once to double.
template <class X>
double EvaluateExpression(Expression expression, double a, double b) {
    typename X::Scope scope;
    const double result = X::Settled(Evaluate(expression, X::FromDouble(a), X::FromDouble(b)).ToDouble());
    if (IsInfiniteDouble(result)) throw EOverflow();
    return result;
}

template <class X>
TFormulaOutcome EvaluateFormulaIn(TQuantity quantity, int option, std::string_view row1,
                                  std::string_view row2, std::string_view row3) {
    // Anything but options 1 to 3 means that no formula is chosen.
    if (option < 1 || option > 3 || quantity < qtCurrent || quantity > qtPower) {
        return {foNoFormula, std::string(kNoFormulaNotice)};
    }
    const Formula& formula = kFormulas[quantity][option - 1];
    const std::string_view rows[3] = {row1, row2, row3};
    const double a = ReadNumber<X>(rows[formula.rowA - 1], DecimalSeparator());
    const double b = ReadNumber<X>(rows[formula.rowB - 1], DecimalSeparator());
    return {foResult, FormatNumber(EvaluateExpression<X>(formula.expression, a, b))};
}

}  // namespace calc::detail
