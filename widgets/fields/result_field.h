// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A field that shows a calculated value: often longer than the field is
// wide, so the whole value is told beside it as well, by the tooltip and to
// screen readers, as the field holds it now, typed over or not.
#pragma once

#include <QtGlobal>

class QFont;
class TTextField;
class QString;

// A tooltip line is cut after this many UTF-16 units: more is wider than any
// screen even in narrow digits, and the tooltip label lays out all of its
// text (seconds for a megabyte pasted into the field).
constexpr qsizetype kLongestToolTip = 4000;

// Whether a line of `lineWidth` pixels shows `text` in `font` whole, without
// scrolling.
bool ShowsWhole(const QString& text, const QFont& font, int lineWidth);
// What is told beside a field holding `fieldText`: the whole text, or nothing
// where the field shows all of it.
QString WholeValueTold(const QString& fieldText, bool showsAll);
// The tooltip's rich text telling `told`: escaped, so it reads as written,
// on one line that never breaks.
QString ToolTipText(const QString& told);

// Writes `value` into `field`, showing its start. From then on the field's
// tooltip and accessible description tell its whole text, whatever the user
// types into it.
void WriteResult(TTextField* field, const QString& value);
