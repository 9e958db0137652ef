// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a focus mark goes: whole at every scale, and clear of the indicator
// that it marks the label of.
#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QTransform>

// The logical rectangles to fill for a frame `thickness` device pixels wide
// along the inside of `outer`, given the painter's logical-to-device
// transform (a scale and a move). At a fractional device pixel ratio a
// widget's edges fall between device pixels and Qt clips it to rounded ones,
// so a line drawn on its logical edge may be left out; these rectangles cover
// only device pixels wholly inside `outer`, each side `thickness` of them.
// Empty where `outer` holds fewer than two device pixels across either way;
// one rectangle where it holds no more than the frame itself.
QList<QRectF> FrameStrips(const QRectF& outer, const QTransform& toDevice, int thickness);

// Device pixels for a line `logicalWidth` logical pixels wide: rounded, at
// least one.
int DevicePixels(qreal logicalWidth, qreal ratio);

// A style's focus rectangle for a radio button or check box without the part
// that crosses its indicator: some styles (Adwaita) give one round the whole
// control, which a solid frame would draw across the indicator. The part on
// the caption's side is kept, one pixel clear of the indicator.
QRect FocusRectBesideIndicator(const QRect& focus, const QRect& indicator);
