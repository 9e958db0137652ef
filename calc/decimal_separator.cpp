// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calc.h"
#include "calc/detail/user_decimal_separator.h"

namespace calc {
namespace {

char separator = '.';

}  // namespace

char DecimalSeparator() { return separator; }

void SetDecimalSeparator(char c) { separator = c; }

void LoadDecimalSeparator() { separator = detail::UserDecimalSeparator(); }

}  // namespace calc
