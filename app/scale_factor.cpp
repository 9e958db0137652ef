// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scale_factor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr char kVariable[] = "QT_SCALE_FACTOR";
// Left around a window for the window manager's title bar and borders,
// which it draws at its own scale.
constexpr double kFrameRoom = 64;
}  // namespace

bool IsUsableScaleFactor(const QByteArray& value) {
    bool number = false;
    // As Qt reads it; Qt 6.4 takes "nan" and "inf" for numbers in lower case
    // only, later versions in any case, so every case is read as Qt 6.8 would.
    const double factor = value.toLower().toDouble(&number);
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

double HeldScaleFactor(double factor, QSizeF screen, QSizeF window) {
    if (factor <= 1 || window.isEmpty()) return factor;
    const double fitting =
        std::min((screen.width() - kFrameRoom) / window.width(), (screen.height() - kFrameRoom) / window.height());
    if (fitting >= factor) return factor;
    return std::max(fitting, 1.0);
}

TScreenRoom ScreenRoom(std::initializer_list<const QWidget*> windows) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double factor = screen ? screen->devicePixelRatio() : 1;
    QSizeF window;
    for (const QWidget* w : windows) window = window.expandedTo(w->size());
    return {factor, screen ? QSizeF(screen->availableGeometry().size()) * factor : QSizeF(), window};
}

TNextScale::TNextScale() : user_(qgetenv(kVariable)), set_(qEnvironmentVariableIsSet(kVariable)) {}

void TNextScale::Set(double wanted, double current) {
    // Qt multiplies the screen's own scale by this one; a text that is no
    // number it ignores, as 1.
    bool number = false;
    const double user = user_.toDouble(&number);
    qputenv(kVariable, QByteArray::number((number ? user : 1.0) * wanted / current, 'g', 17));
}

void TNextScale::Restore() const {
    if (set_) {
        qputenv(kVariable, user_);
    } else {
        qunsetenv(kVariable);
    }
}
