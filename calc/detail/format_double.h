// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal: FormatNumber's text, for a caller that holds a FloatingPointScope.
#pragma once

#include <string>

namespace calc::detail {

std::string FormatDouble(double value);

}  // namespace calc::detail
