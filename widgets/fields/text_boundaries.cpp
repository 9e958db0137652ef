// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// The characters that end a word for Qt's text layout when it moves by words.
bool IsWordSeparator(QChar c) {
    // The underscore is not listed, so "a_b" is one word, while "3.14" is crossed in three pieces:
    // 3, the point and 14.
    static constexpr QStringView separators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return separators.contains(c);
}

bool IsWordCharacter(QChar c) { return !c.isSpace() && !IsWordSeparator(c); }

qsizetype NextCharacterStop(QStringView text, qsizetype position) {
    if (SplitsSurrogatePair(text, position)) return position + 1;
    qsizetype end = std::min(text.size(), position + kBoundaryReach);
    // The stretch must not end in half a pair, which the finder would take for a character of its
    // own.
    if (SplitsSurrogatePair(text, end)) --end;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.sliced(position, end - position));
    const qsizetype next = finder.toNextBoundary();
    // The finder counts from `position`, so its answer is shifted back into the text. In a cluster
    // longer than the stretch the stop is the stretch's end.
    return next > 0 ? position + next : end;
}

qsizetype PreviousCharacterStop(QStringView text, qsizetype position) {
    if (SplitsSurrogatePair(text, position)) return position - 1;
    qsizetype start = std::max<qsizetype>(0, position - kBoundaryReach);
    if (SplitsSurrogatePair(text, start)) ++start;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.sliced(start, position - start));
    // A new finder stands at the start, where there is no previous boundary to find.
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return previous >= 0 ? start + previous : start;
}

// Needs position < text.size(), which NextCaretStop ensures. In "ab, cd" the stops from 0 are 2, 4
// and 6. From a space neither run loop moves and only the spaces are crossed.
qsizetype NextWordStop(QStringView text, qsizetype position) {
    const qsizetype size = text.size();
    if (IsWordSeparator(text[position])) {
        while (position < size && IsWordSeparator(text[position])) ++position;
    } else {
        while (position < size && IsWordCharacter(text[position])) ++position;
    }
    while (position < size && text[position].isSpace()) ++position;
    return position;
}

qsizetype PreviousWordStop(QStringView text, qsizetype position) {
    while (position > 0 && text[position - 1].isSpace()) --position;
    if (position > 0 && IsWordSeparator(text[position - 1])) {
        while (position > 0 && IsWordSeparator(text[position - 1])) --position;
    } else {
        while (position > 0 && IsWordCharacter(text[position - 1])) --position;
    }
    return position;
}

}  // namespace

bool SplitsSurrogatePair(QStringView text, qsizetype at) {
    // The range tests come first, so both indexes are valid; a lone surrogate half splits nothing.
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

qsizetype NextCaretStop(QStringView text, qsizetype position, TCaretStep step) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == text.size()) return position;
    return step == TCaretStep::Character ? NextCharacterStop(text, position) : NextWordStop(text, position);
}

qsizetype PreviousCaretStop(QStringView text, qsizetype position, TCaretStep step) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0) return position;
    return step == TCaretStep::Character ? PreviousCharacterStop(text, position)
                                         : PreviousWordStop(text, position);
}

qsizetype PreviousCodePoint(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0) return 0;
    --position;
    // With a pair at 0 and 1, position 2 becomes 1, which splits the pair, so the answer is 0.
    return SplitsSurrogatePair(text, position) ? position - 1 : position;
}

TTextRange WordAt(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    // Searching back from one past the position lets a click at a word's start take that word: in
    // "ab cd", position 3 looks back from 4 and gives 3 to 5. Position 2, on the space, gives 0 to
    // 2.
    const qsizetype next = std::min(position + 1, text.size());
    const qsizetype start = PreviousCaretStop(text, next, TCaretStep::Word);
    qsizetype end = NextCaretStop(text, start, TCaretStep::Word);
    while (end > position && text[end - 1].isSpace()) --end;
    return {start, end};
}
