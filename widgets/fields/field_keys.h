// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which editing command a key press is in a single-line field, by the
// platform's own key bindings (Qt's standard keys), as Qt's line edit takes
// them.
#pragma once

#include <Qt>

class QKeyEvent;

enum class TFieldCommand {
    None,  // not an editing key: typed text, or left to the window
    Undo,
    Redo,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Backspace,  // one code point back, or the selection
    Delete,  // one character on, or the selection
    DeleteWordBack,
    DeleteWordOn,
    DeleteToEnd,
    CharacterBack,
    CharacterOn,
    WordBack,
    WordOn,
    Start,
    End,
    SelectCharacterBack,
    SelectCharacterOn,
    SelectWordBack,
    SelectWordOn,
    SelectToStart,
    SelectToEnd,
};

// The command of `event` in a field laid out in `direction`: "back" and "on"
// are logical, so Left steps on in a right-to-left field.
TFieldCommand FieldCommandFor(const QKeyEvent* event, Qt::LayoutDirection direction);
