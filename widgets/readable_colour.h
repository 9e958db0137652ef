// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Designed text colours that stay readable on whatever background the
// user's palette gives the window.
#pragma once

#include <QColor>

class QWidget;

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The designed colour where it stands out from the background by at least
// 4.5:1; otherwise the nearest lighter (on a dark background) or darker tone
// of the same hue that does.
QColor ReadableColour(const QColor& designed, const QColor& background);

// Gives every widget with a "designedColor" property that colour as its text
// colour, made readable on its parent's background, now and whenever the
// palette changes.
void ShowDesignedColoursReadably(QWidget* form);
