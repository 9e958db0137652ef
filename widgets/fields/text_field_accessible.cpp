// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/text_field_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstring>

#include "widgets/fields/text_field.h"
#include "widgets/fields/text_boundaries.h"

namespace {

// The length of the common start of two runs of `count` units: memcmp
// over blocks, then unit by unit in the block that differs.
qsizetype CommonStart(const QChar* one, const QChar* other, qsizetype count) {
    constexpr qsizetype kBlock = 512;
    qsizetype same = 0;
    while (count - same >= kBlock && std::memcmp(one + same, other + same, kBlock * sizeof(QChar)) == 0) {
        same += kBlock;
    }
    while (same < count && one[same] == other[same]) ++same;
    return same;
}

qsizetype CommonEnd(const QChar* oneEnd, const QChar* otherEnd, qsizetype count) {
    constexpr qsizetype kBlock = 512;
    qsizetype same = 0;
    while (count - same >= kBlock &&
           std::memcmp(oneEnd - same - kBlock, otherEnd - same - kBlock, kBlock * sizeof(QChar)) == 0) {
        same += kBlock;
    }
    while (same < count && oneEnd[-same - 1] == otherEnd[-same - 1]) ++same;
    return same;
}

// Where the boundaries of a question are looked for: the text within
// kSpokenReach of `offset`, not cutting a surrogate pair.
struct TStretch {
    qsizetype start = 0;
    qsizetype end = 0;
};

TStretch StretchAround(QStringView text, qsizetype offset) {
    TStretch stretch{std::max<qsizetype>(0, offset - kSpokenReach), std::min(text.size(), offset + kSpokenReach)};
    if (SplitsSurrogatePair(text, stretch.start)) --stretch.start;
    if (SplitsSurrogatePair(text, stretch.end)) ++stretch.end;
    return stretch;
}

bool AtItemEdge(const QTextBoundaryFinder& finder) {
    return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// Lines end at line feeds, as Qt's text interface counts them; the whole
// text is one line unless a line feed was pasted in. Finding them is a scan
// for one character, cheap even over megabytes.
TTextItem LineItem(const QString& text, qsizetype offset, TItemSide side) {
    const QStringView view(text);
    const qsizetype length = view.size();
    if (side == TItemSide::After) {
        offset = view.indexOf(u'\n', std::min(offset, length - 1));
        if (offset < 0) return {};
        ++offset;
    } else if (side == TItemSide::Before) {
        offset = view.lastIndexOf(u'\n', std::max<qsizetype>(offset - 1, 0));
        if (offset < 0) return {};
    }
    qsizetype start = offset > 0 ? view.lastIndexOf(u'\n', offset - 1) + 1 : 0;
    qsizetype end = view.indexOf(u'\n', std::min(offset, length - 1)) + 1;
    if (end <= 0 || end > length) end = length;
    return {text.mid(start, end - start), int(start), int(end)};
}

// Qt's own search (QAccessibleTextInterface's) for characters, words and
// sentences, over the stretch around the offset instead of the whole text:
// positions are the stretch's, and its ends stand for the text's.
void FindInStretch(QTextBoundaryFinder& finder, qsizetype length, qsizetype offset, TItemSide side,
                   qsizetype* start, qsizetype* end) {
    finder.setPosition(offset);
    switch (side) {
    case TItemSide::Before:
        do {
            if (AtItemEdge(finder)) break;
        } while (finder.toPreviousBoundary() > 0);
        *end = finder.position();
        while (finder.toPreviousBoundary() > 0) {
            if (AtItemEdge(finder)) break;
        }
        *start = finder.position();
        break;
    case TItemSide::At:
        do {
            if (AtItemEdge(finder)) break;
        } while (finder.toPreviousBoundary() > 0);
        // Qt's search runs forever from here where the text starts off a
        // word's edge ("-5" asked at 0), or ends at one, asked at its end:
        // the piece starts at the text's start, or is empty at its end.
        if (finder.position() < 0) finder.setPosition(0);
        *start = finder.position();
        if (*start < length) {
            while (finder.toNextBoundary() < length) {
                if (AtItemEdge(finder)) break;
            }
        }
        *end = finder.position();
        return;
    case TItemSide::After:
        for (;;) {
            const qsizetype next = finder.toNextBoundary();
            if (AtItemEdge(finder) || next < 0 || next >= length) break;
        }
        *start = finder.position();
        for (;;) {
            const qsizetype next = finder.toNextBoundary();
            if (AtItemEdge(finder) || next < 0 || next >= length) break;
        }
        *end = finder.position();
        break;
    }
    // Nothing before or after: -1 to -1, as Qt documents it.
    if (*start < 0 || *end < 0 || *start == *end) *start = *end = -1;
}

TTextItem BoundedItem(const QString& text, qsizetype offset, QTextBoundaryFinder::BoundaryType type,
                      TItemSide side) {
    const TStretch stretch = StretchAround(text, offset);
    const qsizetype length = stretch.end - stretch.start;
    QTextBoundaryFinder finder(type, QStringView(text).mid(stretch.start, length));
    qsizetype start = -1;
    qsizetype end = -1;
    FindInStretch(finder, length, offset - stretch.start, side, &start, &end);
    // -1 is Qt's "nothing there"; within a stretch that begins later, the
    // stretch's start is as far as the search could look.
    const auto inText = [&](qsizetype position) {
        if (position >= 0) return position + stretch.start;
        return stretch.start > 0 && side != TItemSide::After ? stretch.start : position;
    };
    start = inText(start);
    end = inText(end);
    // As Qt's: mid() of a start of -1 is empty.
    return {text.mid(start, end - start), int(start), int(end)};
}

// Qt's own interface for its line edit (QAccessibleLineEdit) is private to
// Qt Widgets and reads the line edit's internals: this one answers the same
// questions from the field's public face.
class TTextFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TTextFieldAccessible(TTextField* field) : QAccessibleWidget(field, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Text();
        return QAccessibleWidget::text(kind);
    }

    // A reader that sets the value edits as the user does: one step that
    // undo takes back.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        replaceText(0, characterCount(), text);
    }

    // The text interface.

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0) return;
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Field()->deselect();
    }
    // As the line edit: a start outside the text is refused, an end beyond
    // it is the text's end.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0 || startOffset < 0 || startOffset > characterCount()) return;
        const int end = std::clamp(endOffset, 0, characterCount());
        Field()->setSelection(startOffset, end - startOffset);
    }

    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override {
        if (position <= characterCount()) Field()->setCursorPosition(std::max(position, 0));
    }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        return Text().mid(startOffset, qsizetype(endOffset) - startOffset);
    }
    int characterCount() const override { return int(Text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return Answer(offset, boundary, TItemSide::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return Answer(offset, boundary, TItemSide::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return Answer(offset, boundary, TItemSide::After, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        const QString& text = Text();
        if (offset < 0 || offset >= text.size()) return {};
        const int next = SplitsSurrogatePair(text, offset + 1) ? offset + 2 : offset + 1;
        const QRect from = Field()->cursorRectAt(offset);
        const int x = from.center().x();
        const int toX = Field()->cursorRectAt(next).center().x();
        int width = std::abs(toX - x);
        // A character beyond the laid-out span stands at its end, as wide
        // as the font makes it.
        if (width == 0) width = QFontMetrics(Field()->font()).horizontalAdvance(text.mid(offset, next - offset));
        const QRect rect(std::min(x, toX), from.top(), width, from.height());
        return rect.translated(Field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field()->positionAt(Field()->mapFromGlobal(point));
    }
    // As the line edit: the caret goes to the end and back to the start, so
    // that the whole stretch comes into view where it fits.
    void scrollToSubstring(int startIndex, int endIndex) override {
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The editable text interface: edits by the user, through the field's
    // own selection and insertion, so that undo takes each back.

    void insertText(int offset, const QString& text) override {
        if (offset < 0 || offset > characterCount()) return;
        Field()->setCursorPosition(offset);
        Field()->insert(text);
    }
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        const int from = std::clamp(std::min(startOffset, endOffset), 0, characterCount());
        const int to = std::clamp(std::max(startOffset, endOffset), 0, characterCount());
        if (from == to && text.isEmpty()) return;
        Field()->setSelection(from, to - from);
        Field()->insert(text);
    }

private:
    TTextField* Field() const { return static_cast<TTextField*>(widget()); }
    QString Text() const { return Field()->text(); }

    QString Answer(int offset, QAccessible::TextBoundaryType boundary, TItemSide side, int* startOffset,
                   int* endOffset) const {
        // -2 is the caret, by the convention of Qt's text interface.
        TTextItem item = TextItem(Text(), offset == -2 ? cursorPosition() : offset, boundary, side);
        *startOffset = item.start;
        *endOffset = item.end;
        return std::move(item.text);
    }
};

QAccessibleInterface* TextFieldInterface(const QString&, QObject* object) {
    if (auto* field = qobject_cast<TTextField*>(object)) return new TTextFieldAccessible(field);
    return nullptr;
}

}  // namespace

void InstallTextFieldAccessibility() {
    static const bool installed = (QAccessible::installFactory(&TextFieldInterface), true);
    Q_UNUSED(installed);
}

void TellTextChanged(TTextField* field, const QString& before) {
    if (!QAccessible::isActive()) return;
    const QString after = field->text();
    const TTextChange change = FindTextChange(before, after);
    const int position = int(change.position);
    if (change.removed == 0 && change.inserted == 0) return;
    if (change.removed == 0) {
        QAccessibleTextInsertEvent event(field, position, after.mid(change.position, change.inserted));
        event.setCursorPosition(field->cursorPosition());
        QAccessible::updateAccessibility(&event);
    } else if (change.inserted == 0) {
        QAccessibleTextRemoveEvent event(field, position, before.mid(change.position, change.removed));
        event.setCursorPosition(field->cursorPosition());
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(field, position, before.mid(change.position, change.removed),
                                         after.mid(change.position, change.inserted));
        event.setCursorPosition(field->cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
}

void TellSelectionChanged(TTextField* field) {
    if (!QAccessible::isActive()) return;
    QAccessibleTextSelectionEvent event(field, field->selectionStart(), field->selectionEnd());
    event.setCursorPosition(field->cursorPosition());
    QAccessible::updateAccessibility(&event);
}

void TellCaretMoved(TTextField* field) {
    if (!QAccessible::isActive() || field->hasSelectedText()) return;
    QAccessibleTextCursorEvent event(field, field->cursorPosition());
    QAccessible::updateAccessibility(&event);
}

TTextChange FindTextChange(QStringView before, QStringView after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = CommonStart(before.data(), after.data(), shorter);
    // A pair whose second half differs changed whole.
    if (start > 0 && before[start - 1].isHighSurrogate()) --start;
    qsizetype end = CommonEnd(before.data() + before.size(), after.data() + after.size(), shorter - start);
    if (end > 0 && before[before.size() - end].isLowSurrogate()) --end;
    return {start, before.size() - start - end, after.size() - start - end};
}

TTextItem TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TItemSide side) {
    const qsizetype length = text.size();
    const qsizetype at = offset == -1 ? length : offset;
    if (length == 0 || at < 0 || at > length) return {};
    if (side == TItemSide::Before && at == 0) return {};
    if (side == TItemSide::After && at == length) return {};
    if (side == TItemSide::At && at == length && boundary == QAccessible::CharBoundary) return {};
    switch (boundary) {
    case QAccessible::CharBoundary: return BoundedItem(text, at, QTextBoundaryFinder::Grapheme, side);
    case QAccessible::WordBoundary: return BoundedItem(text, at, QTextBoundaryFinder::Word, side);
    case QAccessible::SentenceBoundary: return BoundedItem(text, at, QTextBoundaryFinder::Sentence, side);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: return LineItem(text, at, side);
    case QAccessible::NoBoundary:
        if (side == TItemSide::At) return {text, 0, int(length)};
        return {};
    }
    return {};
}
