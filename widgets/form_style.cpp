// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/form_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace {

// Room on both sides of a tab's caption together, where the style lets the
// caption have all of the rest.
constexpr int kCompactTabSpace = 10;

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
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_GroupBox_TextLabelVerticalAlignment) return Qt::AlignVCenter;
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
}
