// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/visible_span.h"

#include <algorithm>

#include "widgets/fields/text_boundaries.h"

namespace {

bool Keeps(QStringView text, qsizetype caret, qsizetype start) {
    // The previous start may come from a longer text, so it is checked before anything is measured
    // from it.
    if (start < 0 || start > text.size()) return false;
    const qsizetype end = std::min(text.size(), start + kSpanLength);
    const bool fromTextStart = start == 0;
    const bool toTextEnd = end == text.size();
    // The margin is waived at a side that touches the text's own end, since no text is hidden
    // there. In 1000 units, a span from 300 to 700 is kept for carets 350 to 650.
    return (fromTextStart || caret >= start + kSpanMargin) && (toTextEnd || caret <= end - kSpanMargin) &&
           caret >= start && caret <= end && (toTextEnd || end - start == kSpanLength);
}

}  // namespace

TSpan SpanAroundCaret(QStringView text, qsizetype caret, qsizetype previousStart) {
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    qsizetype start = previousStart;
    if (!Keeps(text, caret, start)) {
        // With 1000 units and the caret at 900, the centred start 700 is clamped to 600, which
        // still fills the span.
        start =
            std::clamp<qsizetype>(caret - kSpanLength / 2, 0, std::max<qsizetype>(0, text.size() - kSpanLength));
    }
    qsizetype end = std::min(text.size(), start + kSpanLength);
    // Both ends move outward, so the caret stays inside.
    if (SplitsSurrogatePair(text, start)) --start;
    if (SplitsSurrogatePair(text, end)) ++end;
    return {start, end - start};
}

TSpan SpanToLayOut(QStringView text, qsizetype caret, qsizetype previousStart) {
    if (text.size() <= kLongFieldText) return {0, text.size()};
    return SpanAroundCaret(text, caret, previousStart);
}

int LineScroll(int scroll, int caretX, int textWidth, int lineWidth) {
    if (textWidth <= lineWidth) return 0;
    if (caretX - scroll >= lineWidth) {
        scroll = caretX - lineWidth + 1;
    } else if (caretX - scroll < 0) {
        scroll = caretX;
    } else if (textWidth - scroll < lineWidth) {
        scroll = textWidth - lineWidth + 1;
    }
    return std::max(0, scroll);
}
