// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/look/readable_colour.h"

#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "widgets/look/designed_properties.h"

namespace {

// Keeps designed colours distinguishable from their backgrounds by changing only their HSL
// lightness. ReadableColour and ContrastingMarkColour try tone after tone and measure each with
// ContrastRatio until their minimum is met. ShowDesignedColoursReadably applies the first of them
// to a form's descendants, then leaves a watcher on the form that repeats this at palette changes.
// Each pass starts again from the colour in the widget's property, so adjustments do not add up.
constexpr double kMinimumContrast = 4.5;
constexpr double kMinimumMarkContrast = 3.0;

double Channel(double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) + 0.0722 * Channel(colour.blueF());
}

// The colour's tone at another lightness, as it is painted: 8 bits a
// channel. Measured in QColor's 16 bits, a tone may reach a contrast that
// the painted pixels fall just short of.
QColor Tone(const QColor& hsl, int lightness) {
    return QColor::fromRgba(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).rgba());
}

void Recolour(QWidget* form) {
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QVariant designed = widget->property(designed::kColour);
        if (!designed.isValid() || widget->parentWidget() == nullptr) continue;
        const QColor background = widget->parentWidget()->palette().color(QPalette::Window);
        const QColor shown = ReadableColour(designed.value<QColor>(), background);
        // An equal colour alone is not enough to skip the widget: it may be inherited and match
        // only by chance, so it must also be set on the widget itself. Skipping spares a needless
        // palette change.
        if (widget->palette().color(QPalette::WindowText) == shown &&
            widget->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) {
            continue;
        }
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, shown);
        widget->setPalette(palette);
    }
}

// Follows the palette of the form (a new theme, a dark mode switched on).
class TPaletteWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
            Recolour(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21. Alpha plays no part.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColour(const QColor& designed, const QColor& background) {
    if (ContrastRatio(designed, background) >= kMinimumContrast) return designed;
    // At a luminance of 0.18 white still reaches 1.05 / 0.23, about 4.57, and black 0.23 / 0.05 =
    // 4.6, so the end of the chosen direction meets the minimum on either side of this limit.
    const bool darkBackground = Luminance(background) < 0.18;
    const QColor hsl = designed.toHsl();
    QColor best = designed;
    for (int step = 1; step <= 255; ++step) {
        const int lightness = darkBackground ? hsl.lightness() + step : hsl.lightness() - step;
        if (lightness < 0 || lightness > 255) break;
        best = Tone(hsl, lightness);
        if (ContrastRatio(best, background) >= kMinimumContrast) break;
    }
    return best.toRgb();
}

QColor ContrastingMarkColour(const QColor& designed, const QList<QColor>& backgrounds) {
    const auto weakest = [&](const QColor& colour) {
        double ratio = 21;
        for (const QColor& background : backgrounds) ratio = std::min(ratio, ContrastRatio(colour, background));
        return ratio;
    };
    // With no backgrounds the weakest ratio stays 21 and the designed colour is returned here, so
    // the division by the list's size below is not reached with an empty list.
    if (weakest(designed) >= kMinimumMarkContrast) return designed;
    // Away from the backgrounds' middle first: lighter on dark ones.
    double luminance = 0;
    for (const QColor& background : backgrounds) luminance += Luminance(background) / double(backgrounds.size());
    const int first = luminance < 0.18 ? 1 : -1;
    const QColor hsl = designed.toHsl();
    QColor best = designed;
    double bestRatio = weakest(designed);
    for (int step = 1; step <= 255; ++step) {
        // Both directions are tried at each distance, so the first tone that passes is the
        // nearest: from lightness 100 with lighter first, 101, 99, 102, 98. Past one end of the
        // range the other direction goes on, hence continue and not break.
        for (const int direction : {first, -first}) {
            const int lightness = hsl.lightness() + direction * step;
            if (lightness < 0 || lightness > 255) continue;
            const QColor tone = Tone(hsl, lightness);
            const double ratio = weakest(tone);
            if (ratio >= kMinimumMarkContrast) return tone.toRgb();
            if (ratio > bestRatio) {
                best = tone;
                bestRatio = ratio;
            }
        }
    }
    return best.toRgb();
}

void ShowDesignedColoursReadably(QWidget* form) {
    Recolour(form);
    // The form owns the watcher, which is deleted with it. Each call adds another one, so one call
    // for a form is enough.
    form->installEventFilter(new TPaletteWatcher(form));
}
