// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calc.h"
#include "calc/evaluate_expression.h"
#include "calc/extended.h"

namespace calc {

int SelectedOption(bool checked1, bool checked2, bool checked3) {
    if (checked1) return 1;
    if (checked2) return 2;
    if (checked3) return 3;
    return 0;
}

TFormulaOutcome EvaluateFormula(TQuantity quantity, int option, std::string_view row1,
                                std::string_view row2, std::string_view row3) {
    return detail::EvaluateFormulaIn<detail::Extended>(quantity, option, row1, row2, row3);
}

}  // namespace calc
