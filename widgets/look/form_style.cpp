// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/look/form_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <functional>

#include "widgets/fields/text_field.h"
#include "widgets/look/focus_frame.h"
#include "widgets/look/form_layout.h"
#include "widgets/look/readable_colour.h"
#include "widgets/look/painted_surface.h"

namespace {

// Room on both sides of a tab's caption together, where the style lets the
// caption have all of the rest.
constexpr int kCompactTabSpace = 10;

// The keyboard focus mark around a control's caption (a focus rectangle),
// and round a focused field, in logical pixels.
constexpr qreal kFocusFrameWidth = 1;
constexpr qreal kFieldMarkWidth = 2;

// A frame along the inside of `outer` in the palette's highlight colour,
// made to stand out from every background colour given, whole at any scale.
void FillFocusFrame(QPainter* painter, const QRect& outer, qreal width, const QPalette& palette,
                    QList<QColor> backgrounds) {
    if (backgrounds.isEmpty()) backgrounds.append(palette.color(QPalette::Window));
    const QColor colour = ContrastingMarkColour(palette.color(QPalette::Highlight), backgrounds);
    const QTransform toDevice = painter->deviceTransform();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& strip : FrameStrips(outer, toDevice, DevicePixels(width, toDevice.m11()))) {
        painter->fillRect(strip, colour);
    }
    painter->restore();
}

// The colours along the inside of `outer` as they are painted under a mark
// on `widget`: its parents, then what `drawUnmarked` draws of the control
// itself without its focus.
QList<QColor> ColoursUnderMark(const QWidget* widget, const QRect& outer,
                               const std::function<void(QPainter*)>& drawUnmarked = {}) {
    if (widget == nullptr) return {};
    QImage image = PaintedBehind(widget);
    if (drawUnmarked) {
        QPainter imagePainter(&image);
        drawUnmarked(&imagePainter);
    }
    return ColoursAlong(image, outer, 1);
}

class TFormStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Group boxes are drawn the classic way, which is what the forms were
    // designed for: the frame's top line runs through the middle of the
    // caption. Some styles (Fusion) put the line below the caption, through
    // the controls placed just under it.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_GroupBox) {
            QCommonStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override {
        if (control == CC_GroupBox) return QCommonStyle::subControlRect(control, option, subControl, widget);
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox) {
            QCommonStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (element == PE_FrameFocusRect) {
            DrawFocusRect(option, painter, widget);
            return;
        }
        // A tab bar draws its base (Adwaita's grey strip) just before its
        // tabs: what the focused tab's frame is drawn on.
        if (const auto* base = qstyleoption_cast<const QStyleOptionTabBarBase*>(option);
            element == PE_FrameTabBarBase && base != nullptr) {
            tabBarBase_ = *base;
            tabBarBaseOf_ = widget;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The field paints its panel, then its text.
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus) && widget != nullptr) {
            DrawFieldMark(option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The focused tab gets the same focus frame in every style: some
        // draw their own, past PE_FrameFocusRect (Adwaita's light dots).
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if ((element == CE_TabBarTabShape || element == CE_TabBarTabLabel) && tab != nullptr &&
            (tab->state & State_HasFocus)) {
            QStyleOptionTab plain(*tab);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            if (element == CE_TabBarTabLabel && (tab->state & State_KeyboardFocusChange)) {
                // Round the caption with a pixel's gap on each side, as far
                // as the tab's edges allow: the compact tabs leave little
                // room, and a frame at a fixed inset crossed the letters at
                // fractional scales.
                const int inset = 1 + pixelMetric(PM_DefaultFrameWidth, tab, widget);
                const QRect room = subElementRect(SE_TabBarTabText, tab, widget);
                const int textWidth = tab->fontMetrics.size(Qt::TextShowMnemonic, tab->text).width();
                const int left = room.left() + (room.width() - textWidth) / 2 - 3;
                const QRect outer(QPoint(std::max(left, tab->rect.left() + 1), tab->rect.top() + inset),
                                  QPoint(std::min(left + textWidth + 5, tab->rect.right() - 1),
                                         tab->rect.bottom() - inset));
                const QList<QColor> under = ColoursUnderMark(widget, outer, [&](QPainter* image) {
                    if (tabBarBaseOf_ == widget) {
                        QProxyStyle::drawPrimitive(PE_FrameTabBarBase, &tabBarBase_, image, widget);
                    }
                    QProxyStyle::drawControl(CE_TabBarTabShape, &plain, image, widget);
                });
                FillFocusFrame(painter, outer, kFocusFrameWidth, tab->palette, under);
            }
            return;
        }
        // A push button under the keyboard's focus: the same frame in every
        // style, on the button's face, in place of the style's own mark
        // (Fusion's is a faint tint).
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButton && button != nullptr && (button->state & State_HasFocus) &&
            (button->state & State_KeyboardFocusChange)) {
            QStyleOptionButton plain(*button);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            const QRect outer = subElementRect(SE_PushButtonFocusRect, button, widget);
            const QList<QColor> under = ColoursUnderMark(widget, outer, [&](QPainter* image) {
                QProxyStyle::drawControl(CE_PushButtonBevel, &plain, image, widget);
            });
            FillFocusFrame(painter, outer, kFocusFrameWidth, button->palette, under);
            return;
        }
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && (item->state & State_Selected) &&
            (widget->hasFocus() || (item->state & State_Sunken))) {
            // The menu bar's item in keyboard mode (after a tap of Alt) or with
            // its menu open (F10, a click), highlighted the same in every
            // style: Fusion highlights an item only while its menu is open, so
            // the user would not see where the keys act; Windows draws a faint
            // bevel, Adwaita its text in the highlight colour.
            painter->fillRect(item->rect, item->palette.color(QPalette::Highlight));
            int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            if (!styleHint(SH_UnderlineShortcut, item, widget, nullptr)) flags |= Qt::TextHideMnemonic;
            drawItemText(painter, item->rect, flags, item->palette, item->state & State_Enabled, item->text,
                         QPalette::HighlightedText);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_GroupBox_TextLabelVerticalAlignment) return Qt::AlignVCenter;
        // A tap of Alt puts the menu bar in keyboard mode whatever the style.
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return kCompactTabSpace;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A style may keep more room around a tab's caption than the compact
    // space: such a tab is widened until its text rectangle holds the caption.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (type != CT_TabBarTab || tab == nullptr) return size;
        const int needed = tab->fontMetrics.size(Qt::TextShowMnemonic, tab->text).width();
        int shortest = needed;
        for (const bool selected : {false, true}) {
            QStyleOptionTab probe(*tab);
            probe.rect = QRect(QPoint(), size);
            probe.state.setFlag(State_Selected, selected);
            shortest = std::min(shortest, subElementRect(SE_TabBarTabText, &probe, widget).width());
        }
        size.rwidth() += needed - shortest;
        return size;
    }

private:
    // The keyboard focus as a solid frame in the palette's highlight colour,
    // made plain on what it is really drawn on: some styles draw only a
    // faint tint (Fusion) or a light dotted line (Adwaita). Like every
    // style, it waits until the keyboard has been used in the window.
    void DrawFocusRect(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        if (!(option->state & State_KeyboardFocusChange)) return;
        QRect outer = option->rect;
        // Only round the caption of an option or a check box.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QStyleOptionButton plain = ButtonOption(button);
            if (qobject_cast<const QRadioButton*>(button)) {
                outer = FocusRectBesideIndicator(outer, subElementRect(SE_RadioButtonIndicator, &plain, widget));
            } else if (qobject_cast<const QCheckBox*>(button)) {
                outer = FocusRectBesideIndicator(outer, subElementRect(SE_CheckBoxIndicator, &plain, widget));
            }
        }
        if (widget != nullptr) outer &= widget->rect();
        QList<QColor> under = ColoursUnderMark(widget, outer);
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        if (under.isEmpty() && focus != nullptr && focus->backgroundColor.isValid()) {
            under.append(focus->backgroundColor);
        }
        FillFocusFrame(painter, outer, kFocusFrameWidth, option->palette, under);
    }

    // A focused field gets a frame at its edge over the style's border,
    // which is faint in most styles and missing in some (Windows shows an
    // empty focused field by its caret alone). It stands out from the
    // surface round the field and from the field's own base colour inside,
    // and shows whether the field was reached by keys or by a click, as a
    // field's focus does in every style.
    // It stands out from the colours that it replaces, those of the
    // unfocused panel, wherever one colour can.
    void DrawFieldMark(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        QList<QColor> under = ColoursUnderMark(widget, option->rect);
        QImage panel(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        panel.fill(Qt::transparent);
        QPainter panelPainter(&panel);
        panelPainter.translate(-option->rect.topLeft());
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QStyleOptionFrame plain(*frame);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &plain, &panelPainter, widget);
        }
        panelPainter.end();
        under.append(option->palette.color(QPalette::Base));
        // The border's colours too, the commonest first, each where one
        // colour can still stand out from it and all taken before: not from
        // both lines of a bevel (Windows), nor from the light line under a
        // dark field (Windows 11 in dark mode).
        const QColor highlight = option->palette.color(QPalette::Highlight);
        QList<QColor> clearOf = under;
        for (const QColor& border : ColoursAlong(panel, panel.rect(), DevicePixels(kFieldMarkWidth, 1))) {
            QList<QColor> withBorder = clearOf;
            withBorder.append(border);
            const QColor best = ContrastingMarkColour(highlight, withBorder);
            bool clear = true;
            for (const QColor& colour : withBorder) clear = clear && ContrastRatio(best, colour) >= 3;
            if (clear) clearOf = withBorder;
        }
        FillFocusFrame(painter, option->rect, kFieldMarkWidth, option->palette, clearOf);
    }

    // The last tab bar base drawn, and for which tab bar.
    mutable QStyleOptionTabBarBase tabBarBase_;
    mutable const QWidget* tabBarBaseOf_ = nullptr;
};

// A fresh instance of the style that the application uses now, for the proxy
// to own; the proxy's default would be the desktop's style, which a user's
// settings (qt6ct, -style) may have replaced. A style that is a proxy itself
// (qt6ct's) is looked through: the style it wraps would go on asking it, not
// this one, for sizes while drawing, and tabs would be measured with one space
// and drawn with another.
QStyle* CurrentStyle() {
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    const QString name = style->name();
    return name.isEmpty() ? nullptr : QStyleFactory::create(name);
}

}  // namespace

void ApplyFormStyle(QWidget* form) {
    auto* style = new TFormStyle(CurrentStyle());
    style->setParent(form);
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) box->setStyle(style);
    for (QTabBar* bar : form->findChildren<QTabBar*>()) bar->setStyle(style);
    for (QMenuBar* bar : form->findChildren<QMenuBar*>()) bar->setStyle(style);
    // The controls whose focus the styles draw as a focus rectangle.
    for (QRadioButton* button : form->findChildren<QRadioButton*>()) button->setStyle(style);
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) box->setStyle(style);
    for (QPushButton* button : form->findChildren<QPushButton*>()) button->setStyle(style);
    // The fields, for a focus mark of their own.
    for (TTextField* field : form->findChildren<TTextField*>()) field->setStyle(style);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->focusPolicy() & Qt::TabFocus) label->setStyle(style);
    }
}
