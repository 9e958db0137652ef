// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calc.h"

// Pins the decimal separator for one test and puts the previous one back.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : saved_(calc::DecimalSeparator()) {
        calc::SetDecimalSeparator(separator);
    }
    ~SeparatorScope() { calc::SetDecimalSeparator(saved_); }

private:
    char saved_;
};
