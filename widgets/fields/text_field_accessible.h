// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets in a TTextField: what it meets in Qt's line
// edit (the role, the name, the states, the text and editable text
// interfaces, the events of each change), answered from a bounded stretch
// of the text around each offset, so that no question costs more with a
// megabyte in the field.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringView>

class TTextField;

// Makes every TTextField (and every class derived from it) speak through
// its own interface. The field's constructor calls it; more calls do nothing.
void InstallTextFieldAccessibility();

// What the field tells after a change, each only while a screen reader
// listens (QAccessible::isActive()), costing nothing otherwise. Qt's line
// edit tells the text first, then the selection, then the caret.
//
// The text changed from `before` (the whole text as it was): the changed
// stretch is told as an insertion, a removal or a replacement. Keeping
// `before` makes the change copy the whole text, so the caller keeps it only
// while a reader listens; comparing costs one pass over the text, then.
void TellTextChanged(TTextField* field, const QString& before);
// The selection changed: where it is now (-1 to -1 when it is gone).
void TellSelectionChanged(TTextField* field);
// The caret moved. Nothing is told while text is selected: the selection's
// event says where the caret is, as with Qt's line edit.
void TellCaretMoved(TTextField* field);

// The decisions behind the interface and the events, as plain functions.

// What differs between two texts: `removed` UTF-16 units of `before` from
// `position` make way for `inserted` units of `after`; both zero when the
// texts are equal. The stretch is the one between the texts' common start
// and common end, and never cuts a surrogate pair.
struct TTextChange {
    qsizetype position = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
    friend bool operator==(const TTextChange&, const TTextChange&) = default;
};
TTextChange FindTextChange(QStringView before, QStringView after);

// How far either side of an offset the characters, words and sentences of
// a screen reader's question are looked for: far beyond any word typed into
// a field, and short enough that every question costs microseconds. A word
// longer than this (a megabyte of digits) is given cut at the reach.
constexpr qsizetype kSpokenReach = 2000;

enum class TItemSide { Before, At, After };

// A piece of the text and where it stands; -1 to -1 and no text where there
// is no such piece.
struct TTextItem {
    QString text;
    int start = -1;
    int end = -1;
    friend bool operator==(const TTextItem&, const TTextItem&) = default;
};

// The character, word, sentence, line or whole text before, at or after
// `offset` (-1 is the end of the text) as Qt's line edit answers it:
// characters are grapheme clusters, words and sentences are Unicode's, a
// line ends at a line feed. Where Qt's own search runs forever (a word or a
// sentence asked for at the end of a text that ends in one, a word at the
// start of one that starts off a word, as "-5"), this answers an empty piece
// at the end, and the piece up to the first word at the start.
TTextItem TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TItemSide side);
