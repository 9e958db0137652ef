// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the user's decimal separator comes from differs by platform: the
// numeric locale of the environment on Linux, the regional settings of the
// thread's locale on Windows. The build picks one source file.
#pragma once

namespace calc::detail {

// The separator as one byte; "." when there is none or it is longer.
char UserDecimalSeparator();

}  // namespace calc::detail
