// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scale_factor.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr char kVariable[] = "QT_SCALE_FACTOR";
}

bool IsUsableScaleFactor(const QByteArray& value) {
    bool number = false;
    const double factor = value.toDouble(&number);  // as Qt reads it
    return !number || (std::isfinite(factor) && factor > 0);
}

void DropUnusableScaleFactor() {
    const QByteArray value = qgetenv(kVariable);
    // An unset variable reads as empty text, which is no number, so it passes here silently.
    if (IsUsableScaleFactor(value)) return;
    std::fprintf(stderr, "ventar: %s=%s is no usable scale; the screen's own is used\n", kVariable,
                 value.constData());
    qunsetenv(kVariable);
}
