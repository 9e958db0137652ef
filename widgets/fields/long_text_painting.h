// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a field with a huge text as cheap to draw as one with a short text.
#pragma once

class QWidget;

// Qt's line edit (6.4) measures the bounding box of its whole text on every
// paint, with a text engine of its own that nothing caches, so every caret
// blink shapes a pasted flood anew: seconds for a cluster of thousands of
// combining marks. A field whose text is longer than kLongFieldText is drawn
// here instead, from a bounded span around the caret, and clicks and drags in
// it are placed by that drawing. The text itself, editing, undo, the
// clipboard and screen readers stay the line edit's own.
void DrawLongTextsAroundCaret(QWidget* form);
