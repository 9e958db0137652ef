// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/form_style.h"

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

#include "widgets/readable_colour.h"

namespace {

// Room on both sides of a tab's caption together, where the style lets the
// caption have all of the rest.
constexpr int kCompactTabSpace = 10;

// The keyboard focus as a solid line in the palette's highlight colour, made
// readable on the background: some styles draw only a faint tint (Fusion) or
// a light dotted line (Adwaita). Like every style, it waits until the
// keyboard has been used in the window.
void DrawFocusFrame(const QStyleOption* option, QPainter* painter) {
    if (!(option->state & QStyle::State_KeyboardFocusChange)) return;
    QColor background = option->palette.color(QPalette::Window);
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (focus != nullptr && focus->backgroundColor.isValid()) background = focus->backgroundColor;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(ReadableColour(option->palette.color(QPalette::Highlight), background));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

class TFormStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Group boxes are drawn the classic way, which is what the forms were
    // designed for: the frame's top line runs through the middle of the
    // caption. Some styles (Fusion) put the line below the caption, through
    // the controls placed just under it.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_GroupBox) {
            QCommonStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override {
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
            DrawFocusFrame(option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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
            if (element == CE_TabBarTabLabel) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*tab);
                const int inset = 1 + pixelMetric(PM_DefaultFrameWidth, tab, widget);
                focus.rect = tab->rect.adjusted(inset + 1, inset, -inset - 1, -inset);
                DrawFocusFrame(&focus, painter);
            }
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
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->focusPolicy() & Qt::TabFocus) label->setStyle(style);
    }
}
