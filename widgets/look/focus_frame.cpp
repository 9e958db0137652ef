// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/look/focus_frame.h"

#include <cmath>

namespace {

// A device coordinate this close to a whole pixel is taken as on it: the
// transform's arithmetic must not cost a row of pixels.
constexpr qreal kOnThePixel = 1.0 / 64;

}  // namespace

QList<QRectF> FrameStrips(const QRectF& outer, const QTransform& toDevice, int thickness) {
    const QRectF device = toDevice.mapRect(outer);
    const int left = int(std::ceil(device.left() - kOnThePixel));
    const int top = int(std::ceil(device.top() - kOnThePixel));
    const int right = int(std::floor(device.right() + kOnThePixel));  // past the last pixel
    const int bottom = int(std::floor(device.bottom() + kOnThePixel));
    if (thickness < 1 || right - left < 2 || bottom - top < 2) return {};
    const QTransform toLogical = toDevice.inverted();
    const auto logical = [&](int x1, int y1, int x2, int y2) {
        return toLogical.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    };
    if (right - left <= 2 * thickness || bottom - top <= 2 * thickness) return {logical(left, top, right, bottom)};
    return {
        logical(left, top, right, top + thickness),
        logical(left, bottom - thickness, right, bottom),
        logical(left, top + thickness, left + thickness, bottom - thickness),
        logical(right - thickness, top + thickness, right, bottom - thickness),
    };
}

int DevicePixels(qreal logicalWidth, qreal ratio) { return std::max(1, int(std::lround(logicalWidth * ratio))); }

QRect FocusRectBesideIndicator(const QRect& focus, const QRect& indicator) {
    if (!focus.intersects(indicator)) return focus;
    QRect beside = focus;
    if (indicator.center().x() <= focus.center().x()) {
        beside.setLeft(indicator.right() + 2);
    } else {
        beside.setRight(indicator.left() - 2);
    }
    return beside;
}
