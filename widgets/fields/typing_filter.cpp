// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/typing_filter.h"

#include <QChar>

namespace {

// Text that a field would insert, as Qt's own fields judge it: a printable
// character, a private-use one, a surrogate pair, or a formatting character
// such as the zero-width non-joiner (typed with Ctrl+Shift on some layouts).
bool TypesSomething(const QString& text) {
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format) return true;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse) return true;
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

bool IsFormatting(const QString& text) {
    return !text.isEmpty() && text.front().category() == QChar::Other_Format;
}

}  // namespace

TKeyText ClassifyKeyText(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    (void)key;  // the key names no character on every platform; its text does
    if (!TypesSomething(text)) return TKeyText::None;
    const Qt::KeyboardModifiers commands = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (commands == Qt::NoModifier) return TKeyText::Typed;
    // AltGr, as X11 reports it, even where the layout puts it on Alt too.
    if ((modifiers & Qt::GroupSwitchModifier) && !(commands & Qt::MetaModifier)) return TKeyText::Typed;
    // AltGr, as Windows and some remote desktops report it.
    if (commands == (Qt::ControlModifier | Qt::AltModifier)) return TKeyText::Typed;
    // Zero-width joiners and the like, typed with Ctrl+Shift on some layouts.
    if (commands == Qt::ControlModifier && IsFormatting(text)) return TKeyText::Typed;
    return TKeyText::Withheld;
}
