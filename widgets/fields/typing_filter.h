// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys that type nothing: a key pressed with Alt, Ctrl or Meta that no
// shortcut took must not put its letter into a field (Alt+M would turn
// "12" into "12м", and the next calculation would fail for no fault of the
// user's). The editing shortcuts (Ctrl+C, Ctrl+V, Ctrl+Z...) stay the field's.
#pragma once

#include <QString>
#include <Qt>

// What a key press does with its text in a field.
enum class TKeyText {
    None,  // no text to type: editing keys and shortcuts, left to the field
    Typed,  // typed as usual
    Withheld,  // text that a key pressed with Alt, Ctrl or Meta would type
};

// The decision, from the key event's values alone. AltGr types, wherever a
// layout needs it for a digit or a separator: Qt reports it as
// Qt::GroupSwitchModifier (X11) or as Ctrl+Alt (Windows, some remote
// desktops), and those two, with or without Shift, type their text.
TKeyText ClassifyKeyText(int key, Qt::KeyboardModifiers modifiers, const QString& text);
