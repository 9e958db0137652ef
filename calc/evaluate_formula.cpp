#include <cmath>

#include "calc/calc.h"
#include "calc/extended.h"

namespace calc {
namespace {

using detail::Extended;

// Each operation is checked as it happens, so the first one at fault raises.
Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == 0) {
        if (dividend == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return dividend / divisor;
}

Extended SquareRoot(Extended x) {
    if (x < 0) throw EInvalidOp();  // -0 is not below zero: its root is -0
    return sqrtl(x);
}

// The one rounding from extended to double.
double RoundToDouble(Extended x) {
    const double d = static_cast<double>(x);
    if (std::isinf(d)) throw EOverflow();
    return d;
}

enum class Expression {
    AOverB,             // a / b
    BOverA,             // b / a
    RootOfBOverA,       // sqrt(b / a)
    ATimesB,            // a * b
    RootOfBTimesA,      // sqrt(b * a)
    AOverBSquared,      // a / (b * b)
    ASquaredOverB,      // (a * a) / b
    BSquaredTimesA,     // (b * b) * a
};

Extended Evaluate(Expression expression, Extended a, Extended b) {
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
    return 0;
}

// Rows are numbered 1 to 3; a is converted before b.
struct Formula {
    int rowA;
    int rowB;
    Expression expression;
};

constexpr Formula kFormulas[4][3] = {
    // qtCurrent: I = U/R, I = P/U, I = sqrt(P/R)
    {{1, 2, Expression::AOverB}, {1, 3, Expression::BOverA}, {2, 3, Expression::RootOfBOverA}},
    // qtVoltage: U = I*R, U = P/I, U = sqrt(P*R)
    {{1, 2, Expression::ATimesB}, {1, 3, Expression::BOverA}, {3, 2, Expression::RootOfBTimesA}},
    // qtResistance: R = P/I^2, R = U/I, R = U^2/P
    {{3, 2, Expression::AOverBSquared}, {2, 1, Expression::BOverA}, {1, 3, Expression::ASquaredOverB}},
    // qtPower: P = U*I, P = U^2/R, P = I^2*R
    {{1, 2, Expression::ATimesB}, {1, 3, Expression::ASquaredOverB}, {3, 2, Expression::BSquaredTimesA}},
};

}  // namespace

int SelectedOption(bool checked1, bool checked2, bool checked3) {
    if (checked1) return 1;
    if (checked2) return 2;
    if (checked3) return 3;
    return 0;
}

TFormulaOutcome EvaluateFormula(TQuantity quantity, int option, std::string_view row1,
                                std::string_view row2, std::string_view row3) {
    // Anything but options 1 to 3 means that no formula is chosen.
    if (option < 1 || option > 3 || quantity < qtCurrent || quantity > qtPower) {
        return {foNoFormula, std::string(kNoFormulaNotice)};
    }
    const Formula& formula = kFormulas[quantity][option - 1];
    const std::string_view rows[3] = {row1, row2, row3};
    const Extended a = ParseNumber(rows[formula.rowA - 1]);
    const Extended b = ParseNumber(rows[formula.rowB - 1]);
    const double result = RoundToDouble(Evaluate(formula.expression, a, b));
    return {foResult, FormatNumber(result)};
}

}  // namespace calc
