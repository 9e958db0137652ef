// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calc.h"
#include "calc/detail/evaluate_formula_in.h"
#include "calc/detail/extended.h"

namespace calc {

// Runs the formula template over detail::Extended, the format ParseNumber also reads with; a zero
// divisor or unreadable row leaves as an exception.
TFormulaOutcome EvaluateFormula(TQuantity quantity, int option, std::string_view row1, std::string_view row2,
                                std::string_view row3) {
    return detail::EvaluateFormulaIn<detail::Extended>(quantity, option, row1, row2, row3);
}

}  // namespace calc
