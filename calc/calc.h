// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculation core of Вентар: number texts, the twelve formulas and the
// arithmetic errors. Standard C++ only; nothing here knows about windows.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace calc {

// ---- Errors ---------------------------------------------------------------

// Root of every failure; holds the message exactly as it will be shown
// (it may contain any bytes, NUL included, so prefer Message() to what()).
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A field text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Errors that the floating-point unit reports.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// The silent failure: it ends a handler and is shown nowhere.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// ---- Number texts ---------------------------------------------------------

// Text of an input field to a finite double. Throws EConvertError (not a
// number, or beyond the extended range) or EOverflow (beyond the double range).
double ParseNumber(std::string_view text);

// Finite double to general notation with at most 15 significant digits.
std::string FormatNumber(double value);

// The process-wide decimal separator used by both conversions.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Reads the separator of the user's numeric locale; "." when it cannot.
void LoadDecimalSeparator();

// Restores rounding to nearest and the 64-bit significand, and clears every
// pending floating-point condition.
void ResetArithmetic();

// ---- Formulas -------------------------------------------------------------

enum TQuantity { qtCurrent, qtVoltage, qtResistance, qtPower };

enum TFormulaKind { foResult, foNoFormula };

struct TFormulaOutcome {
    TFormulaKind Kind;
    std::string Text;
};

inline constexpr std::string_view kNoFormulaNotice = "Выберите формулу для расчета!";

// Number (1 to 3) of the first checked option, or 0 when none is.
int SelectedOption(bool checked1, bool checked2, bool checked3);

// One press of a tab's calculate button: option 0 gives the notice; otherwise
// the formula's two rows are parsed (in the formula's order) and evaluated in
// extended precision. Failures are thrown as the errors above.
TFormulaOutcome EvaluateFormula(TQuantity quantity, int option, std::string_view row1, std::string_view row2,
                                std::string_view row3);

}  // namespace calc
