// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours that a mark is really drawn on. A palette does not say them:
// styles paint a tab page in the base colour (Adwaita) or in a lightened
// button colour (Fusion), and a focus mark chosen against the window colour
// may all but vanish there.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

class QWidget;

// What the widget's parents paint where the widget stands, its own painting
// and its children's left out: the surface that it is drawn on, as an image
// of its logical size.
QImage PaintedBehind(const QWidget* widget);

// The colours that cover at least a tenth of a ring `thickness` pixels wide
// along the inside of `outer` in the image, most common first: the stray
// pixels of a line or a letter that a ring may cross do not count.
// Transparent pixels are left out.
QList<QColor> ColoursAlong(const QImage& image, const QRect& outer, int thickness);
