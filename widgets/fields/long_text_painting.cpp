// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/long_text_painting.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "widgets/fields/visible_span.h"

namespace {

// Qt's line edit keeps this margin between its contents rectangle and the text.
constexpr int kHorizontalMargin = 2;

// Draws one field while its text is long, and places the mouse in it.
class TLongTextPainter : public QObject {
public:
    // The field is the parent, so the painter dies with it and field_ never dangles. Installing
    // the filter is left to DrawLongTextsAroundCaret.
    explicit TLongTextPainter(QLineEdit* field) : QObject(field), field_(field) {}

protected:
    // The length is checked anew at each event, so a field changes hands as its text grows past
    // 1000 units or shrinks back. Returning true keeps the event from the line edit, which would
    // otherwise paint over this drawing or place the caret by its own layout.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_ || field_->text().size() <= kLongFieldText) return false;
        switch (event->type()) {
        case QEvent::Paint: Paint(); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return Mouse(static_cast<QMouseEvent*>(event));
        default: return false;
        }
    }

private:
    QStyleOptionFrame PanelOption() const {
        // What QLineEdit::initStyleOption() fills in, which is protected.
        QStyleOptionFrame option;
        option.initFrom(field_);
        option.rect = field_->rect();
        option.lineWidth =
            field_->hasFrame() ? field_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field_) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (field_->isReadOnly()) option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        return option;
    }

    // Lays out the span around the caret and finds where it stands, keeping
    // the caret inside the line as the line edit's own scrolling does.
    void Layout(const QRect& contents) {
        // Fills span_, layout_, scroll_ and origin_ together; the mouse code reads them later, so
        // a click is judged by the last painted state. Positions inside layout_ count from
        // span_.start, those of the field from the start of the text.
        const QString text = field_->text();
        span_ = SpanAroundCaret(text, field_->cursorPosition(), span_.start);
        QString shown = text.mid(span_.start, span_.length);
        // As the line edit shows them: control characters as spaces.
        for (QChar& c : shown) {
            // One character is replaced by one, so indexes in the layout still match the text.
            if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = u' ';
        }
        layout_ = std::make_unique<QTextLayout>(shown, field_->font(), field_);
        QTextOption option;
        option.setTextDirection(field_->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        layout_->beginLayout();
        // No width is set, so endLayout() puts the whole span on this single line, the one that
        // PositionAt() asks.
        QTextLine line = layout_->createLine();
        layout_->endLayout();

        // The line edit makes room for the tallest glyph of its whole text;
        // the span's stands for it.
        const QFontMetrics metrics = field_->fontMetrics();
        const int height = std::max(metrics.height(), metrics.boundingRect(shown).height());
        const QRect lineRect(contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
                             contents.width() - 2 * kHorizontalMargin, height);
        const int caretX = qRound(line.cursorToX(field_->cursorPosition() - span_.start));
        const int widthUsed = qRound(line.naturalTextWidth()) + 1;
        if (widthUsed <= lineRect.width()) {
            scroll_ = 0;
        } else if (caretX - scroll_ >= lineRect.width()) {
            scroll_ = caretX - lineRect.width() + 1;
        } else if (caretX - scroll_ < 0) {
            scroll_ = caretX;
        } else if (widthUsed - scroll_ < lineRect.width()) {
            scroll_ = widthUsed - lineRect.width() + 1;
        }
        scroll_ = std::max(0, scroll_);
        // Keeps the baseline where the field's own font has it: if a taller fallback font gives
        // the line an ascent of 18 against 12, the line starts 6 pixels higher.
        origin_ = lineRect.topLeft() - QPoint(scroll_, qRound(line.ascent()) - metrics.ascent());
    }

    QRect Contents(const QStyleOptionFrame& option) const {
        return field_->style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, field_)
            .marginsRemoved(field_->textMargins());
    }

    // The panel comes before the clip, as its frame lies outside the contents. Layout() must run
    // before the selection and the caret are worked out, since both are shifted by the new
    // span_.start.
    void Paint() {
        QPainter painter(field_);
        const QStyleOptionFrame option = PanelOption();
        field_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, field_);
        const QRect contents = Contents(option);
        painter.setClipRect(contents);
        Layout(contents);

        const QPalette& palette = field_->palette();
        QList<QTextLayout::FormatRange> selections;
        if (field_->hasSelectedText()) {
            // Only the part of the selection inside the span can be drawn: 100 to 900 with a span
            // of 300 to 700 becomes start 0, length 400. A selection wholly outside leaves from >=
            // to and draws nothing.
            const qsizetype from = std::max<qsizetype>(field_->selectionStart(), span_.start);
            const qsizetype to = std::min<qsizetype>(field_->selectionEnd(), span_.start + span_.length);
            if (from < to) {
                QTextLayout::FormatRange range;
                range.start = int(from - span_.start);
                range.length = int(to - from);
                range.format.setBackground(palette.brush(QPalette::Highlight));
                range.format.setForeground(palette.brush(QPalette::HighlightedText));
                selections.append(range);
            }
        }
        painter.setPen(palette.text().color());
        layout_->draw(&painter, origin_, selections, contents);
        // The caret stays on: its blinking is the line edit's private state.
        if (field_->hasFocus() && !field_->isReadOnly()) {
            layout_->drawCursor(&painter, origin_, int(field_->cursorPosition() - span_.start),
                                field_->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, field_));
        }
    }

    // Undoes the shift of the drawing: with origin_ at x = -149, a click at 50 asks the line for x
    // = 199. The answer stays within the span, even for a point beyond its ends.
    int PositionAt(const QPoint& point) const {
        if (!layout_) return field_->cursorPosition();
        return int(span_.start) + layout_->lineAt(0).xToCursor(point.x() - origin_.x());
    }

    // Left clicks, shift-clicks, drags and double clicks on the span as drawn;
    // everything else goes on to the line edit.
    bool Mouse(QMouseEvent* event) {
        // Nothing has been drawn here yet, so there is no layout to place the click by.
        if (!layout_) return false;
        const int position = PositionAt(event->position().toPoint());
        if (event->type() == QEvent::MouseMove) {
            if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return false;
            // The length is negative when dragging left: anchor 500 and position 480 give -20,
            // which leaves the caret at 480, under the mouse.
            field_->setSelection(anchor_, position - anchor_);
            return true;
        }
        if (event->button() == Qt::MiddleButton && event->type() == QEvent::MouseButtonPress) {
            // The line edit pastes the selection at the caret on release.
            field_->setCursorPosition(position);
            return true;
        }
        if (event->button() != Qt::LeftButton) return false;
        if (field_->focusPolicy() & Qt::ClickFocus) field_->setFocus(Qt::MouseFocusReason);
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The search starts one past the click, or a click at a word's start would find the
            // word before. In "ab cd" a click at 3 searches back from 4, finds 3, then forward to
            // 5. The word is sought in the span only, so a longer one is selected in part.
            const int after = std::min(position - int(span_.start) + 1, int(span_.length));
            const int start = int(span_.start) + layout_->previousCursorPosition(after, QTextLayout::SkipWords);
            const int end =
                int(span_.start) + layout_->nextCursorPosition(start - int(span_.start), QTextLayout::SkipWords);
            anchor_ = start;
            field_->setSelection(start, end - start);
            return true;
        }
        if (event->modifiers() & Qt::ShiftModifier) {
            if (field_->hasSelectedText()) {
                // The end without the caret stays fixed: with 10 to 20 selected and the caret at
                // 10, a shift-click at 30 selects 20 to 30.
                anchor_ = field_->cursorPosition() == field_->selectionStart() ? field_->selectionEnd()
                                                                               : field_->selectionStart();
            } else {
                anchor_ = field_->cursorPosition();
            }
            field_->setSelection(anchor_, position - anchor_);
        } else {
            anchor_ = position;
            field_->setCursorPosition(position);
        }
        return true;
    }

    QLineEdit* field_;
    // A start of -1 is never kept, so the first span is centred on the caret.
    TSpan span_{-1, 0};
    std::unique_ptr<QTextLayout> layout_;
    int scroll_ = 0;
    QPoint origin_;
    // Fixed end of a selection, as an index in the whole text; -1 until a left press is handled
    // here. It outlives the release, so moves must check the button as well.
    int anchor_ = -1;
};

}  // namespace

// Reaches the line edits that exist at the time of the call, nested ones included; a field added
// later needs another way in.
void DrawLongTextsAroundCaret(QWidget* form) {
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        field->installEventFilter(new TLongTextPainter(field));
    }
}
