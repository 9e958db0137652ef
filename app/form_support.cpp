#include "app/form_support.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPoint>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

void ApplyWindowFont(QWidget* form) {
    // Liberation Sans has Arial's metrics, the closest to the designed face
    // among free fonts; DejaVu Sans would be wider than the layout allows.
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    form->setFont(font);
}

void SizeLabelsToText(QWidget* form) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            label->adjustSize();
            continue;
        }
        const QFontMetrics metrics(label->font());
        int width = label->width();
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
            width = std::max(width, metrics.horizontalAdvance(word));
        }
        label->resize(width, label->heightForWidth(width));
    }
}

void PlaceAtDesignedPosition(QWidget* form) {
    const QVariant position = form->property("designedPosition");
    if (position.isValid()) form->move(position.toPoint());
}

namespace {

class TCompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Room on both sides of a tab's caption, together.
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void UseCompactTabs(QTabWidget* pages) {
    auto* style = new TCompactTabStyle;
    style->setParent(pages);
    pages->tabBar()->setStyle(style);
}
