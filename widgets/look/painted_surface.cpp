// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/look/painted_surface.h"

#include <QHash>
#include <QPainter>
#include <QWidget>
#include <algorithm>

// Finds what a widget stands on and which colours dominate there. PaintedBehind renders the
// widget's ancestors, outermost first, into an image of the widget's logical size; ColoursAlong
// counts the pixels of a ring in such an image and returns the frequent ones. The image is all
// that passes between them, and neither keeps any state.
QImage PaintedBehind(const QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QList<QWidget*> parents;
    for (QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget(); parent != nullptr;
         parent = parent->isWindow() ? nullptr : parent->parentWidget()) {
        parents.prepend(parent);
    }
    for (QWidget* parent : parents) {
        // A window and a widget that fills its background paint it first;
        // the others paint over what lies below.
        const QWidget::RenderFlags flags = parent->isWindow() || parent->autoFillBackground()
                                               ? QWidget::DrawWindowBackground
                                               : QWidget::RenderFlags();
        // The region is given in the parent's own coordinates, and its top left corner lands on
        // the image's origin. Without DrawChildren in the flags a parent paints only itself, so
        // neither the widget nor its siblings get into the image.
        const QPoint origin = widget->mapTo(parent, QPoint());
        parent->render(&image, QPoint(), QRegion(QRect(origin, widget->size())), flags);
    }
    // A widget that fills its own background (a style may have it so)
    // stands on that.
    if (widget->autoFillBackground()) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), widget->palette().brush(widget->backgroundRole()));
    }
    return image;
}

QList<QColor> ColoursAlong(const QImage& image, const QRect& outer, int thickness) {
    const QRect area = outer & image.rect();
    const QRect inner = area.adjusted(thickness, thickness, -thickness, -thickness);
    QHash<QRgb, int> counts;
    int total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inner.contains(x, y)) continue;
            const QRgb pixel = image.pixel(x, y);
            // Transparent pixels still count towards the total. In a ring of 100 pixels with 95
            // transparent, a colour on the other 5 stays below the tenth and is dropped.
            ++total;
            if (qAlpha(pixel) == 0) continue;
            ++counts[pixel];
        }
    }
    QList<std::pair<int, QRgb>> common;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() * 10 >= total) common.append({it.value(), it.key()});
    }
    std::sort(common.begin(), common.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<QColor> colours;
    for (const auto& [count, pixel] : common) colours.append(QColor::fromRgba(pixel));
    return colours;
}
