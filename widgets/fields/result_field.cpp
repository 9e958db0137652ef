// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/result_field.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "widgets/fields/text_field.h"

namespace {

// Tells the field's whole text beside it: the tooltip is made when Qt asks
// for one, the accessible description with each change of the text (the
// text is shared, not copied) or of what the field can show.
class TWholeValueTeller : public QObject {
public:
    explicit TWholeValueTeller(TTextField* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
        connect(field, &TTextField::textChanged, this, [this] { RetellDescription(); });
        RetellDescription();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_) return false;
        switch (event->type()) {
        case QEvent::ToolTip:
            if (const QString told = Told(); !told.isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(told), field_,
                                   QRect(), field_->toolTipDuration());
                return true;
            }
            return false;  // nothing more to tell: the field's own tooltip, if any
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange: RetellDescription(); return false;
        default: return false;
        }
    }

private:
    QString Told() const {
        const QString text = field_->text();
        return WholeValueTold(text, ShowsWhole(text, field_->font(), field_->textLineWidth()));
    }
    void RetellDescription() { field_->setAccessibleDescription(Told()); }

    TTextField* field_;
};

}  // namespace

bool ShowsWhole(const QString& text, const QFont& font, int lineWidth) {
    // Every character the field shows takes a pixel at least, but for those
    // that only mark or join others (combining marks, joiners). A text of
    // more characters than its line has pixels is taken as not shown whole
    // without measuring it, so a megabyte costs what a word does; where such
    // marks would have let it fit, it is told though seen: a repeat, never a
    // loss.
    if (text.size() > lineWidth) return false;
    // The line edit scrolls once its text, rounded, and the caret's pixel
    // outgrow the line; rounded up here, a text judged whole never hides a
    // pixel of its last character.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + 1 <= lineWidth;
}

QString WholeValueTold(const QString& fieldText, bool showsAll) { return showsAll ? QString() : fieldText; }

QString ToolTipText(const QString& told) {
    QString line = told.left(kLongestToolTip);
    if (line.size() < told.size() && line.back().isHighSurrogate()) line.chop(1);
    // Qt's tooltip label word-wraps rich text at a width of its own choosing
    // and breaks a number after its decimal point. A paragraph of
    // white-space:pre never breaks and keeps the spaces as typed (Qt's rich
    // text ignores <nobr>, and white-space:nowrap joins runs of spaces).
    return QStringLiteral("<p style=\"white-space:pre\">") + line.toHtmlEscaped() + QStringLiteral("</p>");
}

void WriteResult(TTextField* field, const QString& value) {
    const QObjectList& helpers = field->children();
    if (std::none_of(helpers.begin(), helpers.end(),
                     [](QObject* o) { return dynamic_cast<TWholeValueTeller*>(o) != nullptr; })) {
        new TWholeValueTeller(field);
    }
    field->setText(value);
    // A written field shows its start, as a freshly filled one does: a long
    // result must not read as its last digits.
    field->setCursorPosition(0);
}
