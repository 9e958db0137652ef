// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calc.h"

namespace calc {

int SelectedOption(bool checked1, bool checked2, bool checked3) {
    if (checked1) return 1;
    if (checked2) return 2;
    if (checked3) return 3;
    return 0;
}

}  // namespace calc
