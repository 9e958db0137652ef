// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the x87 unit exists, the fuzz targets run the core in both extended
// formats, which must agree bit for bit.

#include "calc/calc.h"
#include "support/calc/call_outcome.h"

#if VENTAR_FUZZ_BOTH_FORMATS
#include "calc/detail/evaluate_formula_in.h"
#include "calc/detail/mpfr_extended.h"
#include "calc/detail/x87_extended.h"
#include "calc/detail/read_number.h"
#endif
