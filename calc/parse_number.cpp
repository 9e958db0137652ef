// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calc.h"
#include "calc/detail/extended.h"
#include "calc/detail/read_number.h"

namespace calc {

double ParseNumber(std::string_view text) {
    return detail::ReadNumber<detail::Extended>(text, DecimalSeparator());
}

}  // namespace calc
