// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: EvaluateFormula written once over an extended format X (see
// extended.h), so that both implementations run the very same steps.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/detail/computing_scope.h"
#include "calc/detail/evaluate_expression.h"
#include "calc/detail/format_double.h"
#include "calc/detail/formulas.h"
#include "calc/detail/read_number.h"

namespace calc::detail {

template <class X>
TFormulaOutcome EvaluateFormulaIn(TQuantity quantity, int option, std::string_view row1, std::string_view row2,
                                  std::string_view row3) {
    // Anything but options 1 to 3 means that no formula is chosen.
    if (option < 1 || option > 3 || quantity < qtCurrent || quantity > qtPower) {
        return {foNoFormula, std::string(kNoFormulaNotice)};
    }
    const Formula& formula = kFormulas[quantity][option - 1];
    const std::string_view rows[3] = {row1, row2, row3};
    // One computing state for both rows, the expression and the text.
    const ComputingScope<X> scope;
    const double a = ReadNumberInScope<X>(rows[formula.rowA - 1], DecimalSeparator());
    const double b = ReadNumberInScope<X>(rows[formula.rowB - 1], DecimalSeparator());
    return {foResult, FormatDouble(EvaluateExpression<X>(formula.expression, a, b))};
}

}  // namespace calc::detail
