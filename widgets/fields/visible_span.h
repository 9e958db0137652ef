// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which part of a long field text is laid out for drawing: a bounded span
// around the caret, so that drawing costs the same whatever the text holds;
// and how far the line that shows it is scrolled.
#pragma once

#include <QStringView>

// Texts up to this many UTF-16 units are drawn by the line edit itself.
constexpr qsizetype kLongFieldText = 1000;
// How many UTF-16 units a span holds at most (one more where it would
// otherwise end inside a surrogate pair), and how close the caret may come to
// either end of a kept span that does not reach the text's end.
constexpr qsizetype kSpanLength = 400;
constexpr qsizetype kSpanMargin = 50;

struct TSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};

// The span of `text` to draw with the caret at `caret`. The span drawn last
// time, which started at `previousStart`, is kept while the caret stays well
// inside it, so the text does not slide under a moving caret; otherwise the
// span is centred on the caret, within the text. A span never cuts a
// surrogate pair in two.
TSpan SpanAroundCaret(QStringView text, qsizetype caret, qsizetype previousStart);

// The span to lay out: the whole text up to kLongFieldText units, else
// SpanAroundCaret().
TSpan SpanToLayOut(QStringView text, qsizetype caret, qsizetype previousStart);

// How far a line `lineWidth` pixels wide is scrolled into a text
// `textWidth` wide (the caret's pixel included) with the caret `caretX`
// pixels from the text's start, as the line edit scrolls: not at all when
// the text fits; otherwise `scroll` is kept while the caret stays in view,
// and changed only as far as brings it back or keeps the line from running
// past the text's end.
int LineScroll(int scroll, int caretX, int textWidth, int lineWidth);
