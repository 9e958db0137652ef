// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <typeinfo>

#include "calc/calc.h"
#include "support/calc/separator_scope.h"

namespace {

using namespace calc;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The result is the exact text expected, not a number to compare within a tolerance.
struct Case {
    const char* name;
    TQuantity quantity;
    int option;
    const char* row1;
    const char* row2;
    const char* row3;
    const char* result;
};

class EvaluateFormulaComputes : public testing::TestWithParam<Case> {
protected:
    // The rows and results below are written with a dot, so the separator is fixed for each case.
    SeparatorScope dot_{'.'};
};

// Whole-number results; the unread row holds text that would fail if read,
// and swapped operands would give another number.
TEST_P(EvaluateFormulaComputes, TheFormulaOfItsOption) {
    const Case& c = GetParam();
    const TFormulaOutcome outcome = EvaluateFormula(c.quantity, c.option, c.row1, c.row2, c.row3);
    EXPECT_EQ(outcome.Kind, foResult);
    EXPECT_EQ(outcome.Text, c.result);
}

// The rows hold the other three quantities in the order U, I, R, P, with the wanted one left out:
// for current they are U, R, P, for power U, I, R. So I = P/U reads rows 1 and 3, 20/5 = 4, and
// swapped operands would give 0.25. In the subnormal case 1e-310 is stored with only about 13
// digits, which is why the text is not a plain 1E-310.
INSTANTIATE_TEST_SUITE_P(
    Formulas, EvaluateFormulaComputes,
    testing::Values(Case{"I_is_U_over_R", qtCurrent, 1, "12", "4", "abc", "3"},
                    Case{"I_is_P_over_U", qtCurrent, 2, "5", "abc", "20", "4"},
                    Case{"I_is_root_of_P_over_R", qtCurrent, 3, "abc", "4", "36", "3"},
                    Case{"U_is_I_times_R", qtVoltage, 1, "2", "5", "abc", "10"},
                    Case{"U_is_P_over_I", qtVoltage, 2, "4", "abc", "20", "5"},
                    Case{"U_is_root_of_P_times_R", qtVoltage, 3, "abc", "8", "2", "4"},
                    Case{"R_is_P_over_I_squared", qtResistance, 1, "abc", "5", "50", "2"},
                    Case{"R_is_U_over_I", qtResistance, 2, "12", "3", "abc", "4"},
                    Case{"R_is_U_squared_over_P", qtResistance, 3, "10", "abc", "20", "5"},
                    Case{"P_is_U_times_I", qtPower, 1, "3", "4", "abc", "12"},
                    Case{"P_is_U_squared_over_R", qtPower, 2, "10", "abc", "4", "25"},
                    Case{"P_is_I_squared_times_R", qtPower, 3, "abc", "2", "3", "12"},
                    Case{"unread_row_beyond_double", qtCurrent, 1, "12", "4", "1E400", "3"},
                    Case{"negative_zero_shows_as_zero", qtVoltage, 1, "0", "-5", "", "0"},
                    Case{"root_of_negative_zero", qtCurrent, 3, "", "-4", "0", "0"},
                    // U*U is about 1e400: fine in extended, fatal in double.
                    Case{"intermediate_above_double_range", qtPower, 2, "1e200", "", "1e100", "1E300"},
                    Case{"result_below_double_range", qtVoltage, 1, "1e-200", "1e-200", "", "0"},
                    Case{"subnormal_result", qtVoltage, 1, "1e-155", "1e-155", "", "9.99999999999997E-311"},
                    Case{"fractional_result", qtCurrent, 1, "1", "3", "", "0.333333333333333"}),
    [](const auto& info) { return info.param.name; });

TEST(EvaluateFormula, NoOptionGivesTheNoticeWithoutReadingRows) {
    // Each of the three rows would fail if it were read, so getting the notice at all shows that
    // option 0 is settled before any conversion.
    for (TQuantity q : {qtCurrent, qtVoltage, qtResistance, qtPower}) {
        const TFormulaOutcome outcome = EvaluateFormula(q, 0, "abc", "", "1E5000");
        EXPECT_EQ(outcome.Kind, foNoFormula);
        EXPECT_EQ(outcome.Text, "Выберите формулу для расчета!");
    }
}

// The error is held as a pointer because type_info cannot be copied; the object behind typeid
// lives until the program ends.
struct Failing {
    const char* name;
    TQuantity quantity;
    int option;
    const char* row1;
    const char* row2;
    const char* row3;
    const std::type_info* error;
    const char* message;
};

class EvaluateFormulaFails : public testing::TestWithParam<Failing> {
protected:
    SeparatorScope dot_{'.'};
};

TEST_P(EvaluateFormulaFails, WithTheFirstErrorOnly) {
    const Failing& c = GetParam();
    try {
        EvaluateFormula(c.quantity, c.option, c.row1, c.row2, c.row3);
        // Reached only if the evaluation returned. FAIL leaves the test function here, so the
        // handler below is not involved.
        FAIL() << "no failure";
    } catch (const Exception& e) {
        // The handler accepts any class derived from Exception, so the dynamic type is compared as
        // well: a class derived from the expected one would not pass.
        EXPECT_EQ(typeid(e), *c.error) << typeid(e).name();
        EXPECT_EQ(e.Message(), c.message);
    }
}

// The first cases fix the order of reading, which is not always that of the rows. For R = U/I both
// rows are bad and the error names 'x2', so the divisor is read first; for P = I*I*R it names
// 'x3', so R comes before I. For I = U/R row 1 comes first, and its overflow or bad text hides
// whatever is wrong in row 2. In the arithmetic, a nonzero number over zero is a division by zero,
// while 0/0 and the root of 36/-4 = -9 are invalid operations.
INSTANTIATE_TEST_SUITE_P(
    Errors, EvaluateFormulaFails,
    testing::Values(Failing{"a_row_reported_first_R_is_a", qtResistance, 2, "x1", "x2", "", &typeid(EConvertError),
                            "'x2' is not a valid floating point value"},
                    Failing{"a_row_reported_first_R_row3", qtPower, 3, "", "x2", "x3", &typeid(EConvertError),
                            "'x3' is not a valid floating point value"},
                    Failing{"a_row_reported_first_current", qtCurrent, 3, "", "x2", "x3", &typeid(EConvertError),
                            "'x2' is not a valid floating point value"},
                    Failing{"empty_a_row", qtCurrent, 1, "", "4", "", &typeid(EConvertError),
                            "'' is not a valid floating point value"},
                    Failing{"overflowing_a_before_bad_b", qtCurrent, 1, "1e400", "abc", "", &typeid(EOverflow),
                            "Floating point overflow"},
                    Failing{"bad_a_before_overflowing_b", qtCurrent, 1, "abc", "1e400", "", &typeid(EConvertError),
                            "'abc' is not a valid floating point value"},
                    Failing{"division_by_zero", qtCurrent, 1, "5", "0", "", &typeid(EZeroDivide),
                            "Floating point division by zero"},
                    Failing{"division_by_negative_zero", qtCurrent, 1, "-1", "-0", "", &typeid(EZeroDivide),
                            "Floating point division by zero"},
                    Failing{"zero_over_zero", qtCurrent, 1, "0", "0", "", &typeid(EInvalidOp),
                            "Invalid floating point operation"},
                    Failing{"zero_current_squared", qtResistance, 1, "", "0", "10", &typeid(EZeroDivide),
                            "Floating point division by zero"},
                    Failing{"root_of_negative_quotient", qtCurrent, 3, "", "-4", "36", &typeid(EInvalidOp),
                            "Invalid floating point operation"},
                    Failing{"root_of_negative_product", qtVoltage, 3, "", "8", "-2", &typeid(EInvalidOp),
                            "Invalid floating point operation"},
                    // I*I is about 1e-400 in extended: not zero, and the quotient overflows.
                    Failing{"tiny_intermediate_does_not_vanish", qtResistance, 1, "", "1e-200", "1",
                            &typeid(EOverflow), "Floating point overflow"},
                    Failing{"result_above_double_range", qtVoltage, 1, "1e200", "1e200", "", &typeid(EOverflow),
                            "Floating point overflow"}),
    [](const auto& info) { return info.param.name; });

// A failure leaves no condition pending and the arithmetic as it was: the
// evaluation after it sees a clean state and gives its own result (one that
// a leftover rounding mode or precision would change).
TEST(EvaluateFormula, FailureLeavesNoTraceForTheNextEvaluation) {
    // Pairs an evaluation that must fail with one that must then succeed. Only the type of the
    // error is compared here; the messages are checked by EvaluateFormulaFails.
    struct Row {
        const char* name;
        Failing failure;
        Case next;
    };
    // The failures come from different stages: the division, the result's conversion to double and
    // the reading of a row. 1e5000 exceeds even the extended range, about 1.2e4932, and is refused
    // as text, whereas 1e400 fits it and counts as an overflow.
    const Row rows[] = {
        {"division_by_zero",
         {"", qtCurrent, 1, "5", "0", "", &typeid(EZeroDivide), ""},
         {"", qtCurrent, 1, "1", "3", "", "0.333333333333333"}},
        {"zero_over_zero",
         {"", qtCurrent, 1, "0", "0", "", &typeid(EInvalidOp), ""},
         {"", qtCurrent, 1, "2", "3", "", "0.666666666666667"}},
        {"overflow",
         {"", qtVoltage, 1, "1e200", "1e200", "", &typeid(EOverflow), ""},
         {"", qtVoltage, 1, "1e-155", "1e-155", "", "9.99999999999997E-311"}},
        {"not_a_number",
         {"", qtCurrent, 1, "1e5000", "1", "", &typeid(EConvertError), ""},
         {"", qtCurrent, 3, "", "3", "27", "3"}},
    };
    SeparatorScope dot('.');
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a known state, so a trace left by one row cannot be blamed on the
        // next.
        calc::ResetArithmetic();
        const Failing& f = row.failure;
        try {
            EvaluateFormula(f.quantity, f.option, f.row1, f.row2, f.row3);
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(typeid(e), *f.error) << typeid(e).name();
        }
        // These checks must stand before the next evaluation, so that they see the state the
        // failure left behind. FE_ALL_EXCEPT includes the inexact flag, so even a rounding may
        // leave no mark.
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        const Case& c = row.next;
        EXPECT_EQ(EvaluateFormula(c.quantity, c.option, c.row1, c.row2, c.row3).Text, c.result);
    }
}

// The comma has to work both ways: "1,5" is read as 1.5, and 1.5 * 3 = 4.5 is written as "4,5".
TEST(EvaluateFormula, DecimalResultUsesTheSeparator) {
    SeparatorScope comma(',');
    EXPECT_EQ(EvaluateFormula(qtVoltage, 1, "1,5", "3", "").Text, "4,5");
}

TEST(SelectedOption, FirstCheckedWins) {
    // With nothing checked the answer is 0, the option for which EvaluateFormula gives its notice
    // instead of a result.
    EXPECT_EQ(SelectedOption(false, false, false), 0);
    EXPECT_EQ(SelectedOption(true, false, false), 1);
    EXPECT_EQ(SelectedOption(false, true, false), 2);
    EXPECT_EQ(SelectedOption(false, false, true), 3);
    // With two options checked the lower number wins, here 2 over 3.
    EXPECT_EQ(SelectedOption(false, true, true), 2);
}

}  // namespace
