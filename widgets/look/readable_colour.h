// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Designed text colours that stay readable on whatever background the
// user's palette gives the window.
#pragma once

#include <QColor>
#include <QList>

class QWidget;

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The designed colour where it stands out from the background by at least
// 4.5:1; otherwise the nearest lighter (on a dark background) or darker tone
// of the same hue that does.
QColor ReadableColour(const QColor& designed, const QColor& background);

// A mark that is no text (a focus frame) in the designed colour where it
// stands out from every one of the backgrounds by at least 3:1, as WCAG asks
// of such marks; otherwise the tone of the same hue nearest to the designed
// one that does, or failing that the one that comes closest. The highlight
// colour of many palettes has less than 3:1 on a dark window.
QColor ContrastingMarkColour(const QColor& designed, const QList<QColor>& backgrounds);

// Gives every widget with a "designedColor" property that colour as its text
// colour, made readable on its parent's background, now and whenever the
// palette changes.
void ShowDesignedColoursReadably(QWidget* form);
