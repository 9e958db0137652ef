// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: the twelve formulas, each as the rows it reads and the expression
// it evaluates.
#pragma once

namespace calc::detail {

enum class Expression {
    AOverB,  // a / b
    BOverA,  // b / a
    RootOfBOverA,  // sqrt(b / a)
    ATimesB,  // a * b
    RootOfBTimesA,  // sqrt(b * a)
    AOverBSquared,  // a / (b * b)
    ASquaredOverB,  // (a * a) / b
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

}  // namespace calc::detail
