// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the caret goes in a field's text by character and by word, and which
// word a double click takes: decided from a bounded stretch of the text
// around the caret, so that the cost does not grow with the text.
#pragma once

#include <QStringView>

// How far either side of a position the character boundaries are looked for:
// a cluster longer than this (thousands of combining marks on one letter) is
// crossed in pieces of this size instead of being measured whole.
constexpr qsizetype kBoundaryReach = 256;

enum class TCaretStep { Character, Word };

// Whether a position of `text` stands between the two halves of a
// surrogate pair, where no edit, caret or stretch of text may begin or end.
bool SplitsSurrogatePair(QStringView text, qsizetype at);

// The caret's next and previous stops from `position`. By character: the
// next boundary of a grapheme cluster (a letter with its marks, a surrogate
// pair, an emoji sequence), within kBoundaryReach. By word, as Qt's line edit
// moves: forward over the rest of a word or a run of word separators and then
// any spaces, to the start of the next word; backward over spaces and then a
// word or a run of separators, to its start.
qsizetype NextCaretStop(QStringView text, qsizetype position, TCaretStep step);
qsizetype PreviousCaretStop(QStringView text, qsizetype position, TCaretStep step);

// Where Backspace deletes from: one code point back (a surrogate pair whole),
// so that a letter's marks can be taken off one by one.
qsizetype PreviousCodePoint(QStringView text, qsizetype position);

struct TTextRange {
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

// The word (or run of separators) that a double click at `position`
// selects, as Qt's line edit does: the one at the position or just before
// it, with the spaces between it and the position.
TTextRange WordAt(QStringView text, qsizetype position);
