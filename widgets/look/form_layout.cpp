// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/look/form_layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "widgets/look/designed_properties.h"
#include "widgets/look/form_style.h"
#include "widgets/look/readable_colour.h"
#include "widgets/controls/unspoken_labels.h"

namespace {

// Space between a caption's last letter and the superscript that completes it.
constexpr int kSuperscriptGap = 1;

// The style's room for the caption of a button, in the button's coordinates.
QRect CaptionRoom(const QAbstractButton* button) {
    const QStyleOptionButton option = ButtonOption(button);
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) element = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) element = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
}

// The caption's advance or its ink, whichever reaches further, measured to
// the fraction and rounded up: DirectWrite (Qt's Windows font engine from
// 6.8) places glyphs at fractional positions and smooths their edges, and
// the last column may fall just past the rounded advance.
int CaptionWidth(const QAbstractButton* button) {
    const QFontMetricsF metrics(button->font());
    const QString caption = QString(button->text()).remove('&');
    const qreal advance = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    return int(std::ceil(std::max(advance, metrics.tightBoundingRect(caption).right() + 1)));
}

// The window font: "MS Sans Serif" at 11 pixels where installed, otherwise
// Liberation Sans (Arial's metrics) or the nearest sans-serif face. A label
// with a font of its own ("ownFontPixelSize", "ownFontBold",
// "ownFontUnderline" in the form) keeps the window's family; the drop-down
// menus, which are windows of their own, take the window font too.
void ApplyWindowFont(QWidget* form) {
    // Liberation Sans has Arial's metrics, the closest to the designed face
    // among free fonts; DejaVu Sans would be wider than the layout allows.
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points, so that the text keeps its proportion to the designed pixel geometry
    // whatever the screen's resolution setting.
    font.setPixelSize(11);
    // Pop-up menus are windows of their own and inherit nothing unless told.
    for (QMenu* menu : form->findChildren<QMenu*>()) menu->setAttribute(Qt::WA_WindowPropagation);
    form->setFont(font);

    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QVariant size = widget->property(designed::kOwnFontPixelSize);
        // The pixel size is the switch: bold or underline set without it has no effect.
        if (!size.isValid()) continue;
        QFont own = font;
        own.setPixelSize(size.toInt());
        own.setBold(widget->property(designed::kOwnFontBold).toBool());
        own.setUnderline(widget->property(designed::kOwnFontUnderline).toBool());
        widget->setFont(own);
    }
}

// Every label takes the size of its text; a word-wrapped label keeps its
// width (widened only by a word that does not fit) and takes the height of
// its lines. Call after the fonts are final.
void SizeLabelsToText(QWidget* form) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            label->adjustSize();
            continue;
        }
        const QFontMetrics metrics(label->font());
        int width = label->width();
        // The widest word sets the least width: a label 60 wide with a word of 72 becomes 72, and
        // its height is then taken at 72.
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
            width = std::max(width, metrics.horizontalAdvance(word));
        }
        label->resize(width, label->heightForWidth(width));
    }
}

// A button whose caption does not fit in the room that its style leaves for
// it is widened just enough: the designed width was made for the classic
// Windows look, and other styles draw bigger indicators and margins.
void FitCaptionsToControls(QWidget* form) {
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->parent() == nullptr) continue;
        // A button 100 wide with room of 80 for a caption of 90 lacks 10 and becomes 110; a zero
        // or negative difference leaves the width alone.
        const int missing = CaptionWidth(button) - CaptionRoom(button).width();
        if (missing > 0) button->resize(button->width() + missing, button->height());
    }
}

// Where a button's caption ends, in its parent's coordinates.
int CaptionEnd(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button == nullptr) return widget->geometry().right() + 1;
    return button->x() + CaptionRoom(button).left() + CaptionWidth(button);
}

// A label marked "superscriptOf" (the name of a radio button or check box)
// stands right after the end of that button's caption, at its designed
// height.
void PlaceSuperscripts(QWidget* form) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const QString base = label->property(designed::kSuperscriptOf).toString();
        if (base.isEmpty()) continue;
        // Looked up by object name beneath the label's parent. The button must be a direct child
        // of that parent for CaptionEnd() to be in the label's coordinates.
        const QWidget* button = label->parentWidget()->findChild<QWidget*>(base);
        if (button == nullptr) continue;
        label->move(CaptionEnd(button) + kSuperscriptGap, label->y());
    }
}

}  // namespace

// The order matters: labels and captions are measured in the final fonts, and the room for a
// caption is asked of the style just set.
void ApplyFormLook(QWidget* form) {
    ApplyWindowFont(form);
    ApplyFormStyle(form);
    SizeLabelsToText(form);
    FitCaptionsToControls(form);
    PlaceSuperscripts(form);
    LeaveSuperscriptsUnspoken(form);
    ShowDesignedColoursReadably(form);
}

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

void PlaceAtDesignedPosition(QWidget* form) {
    const QVariant position = form->property(designed::kPosition);
    // A form without the property stays where it is.
    if (position.isValid()) form->move(position.toPoint());
}
