// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/field_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <array>
#include <utility>

namespace {

using TBinding = std::pair<QKeySequence::StandardKey, TFieldCommand>;

// Written for a left-to-right field; the order decides where two bindings
// share a key (Shift+Delete is Cut before it is Delete).
constexpr std::array kBindings{
    TBinding{QKeySequence::Undo, TFieldCommand::Undo},
    TBinding{QKeySequence::Redo, TFieldCommand::Redo},
    TBinding{QKeySequence::SelectAll, TFieldCommand::SelectAll},
    TBinding{QKeySequence::Copy, TFieldCommand::Copy},
    TBinding{QKeySequence::Cut, TFieldCommand::Cut},
    TBinding{QKeySequence::Paste, TFieldCommand::Paste},
    TBinding{QKeySequence::DeleteStartOfWord, TFieldCommand::DeleteWordBack},
    TBinding{QKeySequence::DeleteEndOfWord, TFieldCommand::DeleteWordOn},
    TBinding{QKeySequence::DeleteEndOfLine, TFieldCommand::DeleteToEnd},
    TBinding{QKeySequence::Delete, TFieldCommand::Delete},
    TBinding{QKeySequence::MoveToPreviousChar, TFieldCommand::CharacterBack},
    TBinding{QKeySequence::MoveToNextChar, TFieldCommand::CharacterOn},
    TBinding{QKeySequence::MoveToPreviousWord, TFieldCommand::WordBack},
    TBinding{QKeySequence::MoveToNextWord, TFieldCommand::WordOn},
    TBinding{QKeySequence::MoveToStartOfLine, TFieldCommand::Start},
    TBinding{QKeySequence::MoveToStartOfBlock, TFieldCommand::Start},
    TBinding{QKeySequence::MoveToStartOfDocument, TFieldCommand::Start},
    TBinding{QKeySequence::MoveToEndOfLine, TFieldCommand::End},
    TBinding{QKeySequence::MoveToEndOfBlock, TFieldCommand::End},
    TBinding{QKeySequence::MoveToEndOfDocument, TFieldCommand::End},
    TBinding{QKeySequence::SelectPreviousChar, TFieldCommand::SelectCharacterBack},
    TBinding{QKeySequence::SelectNextChar, TFieldCommand::SelectCharacterOn},
    TBinding{QKeySequence::SelectPreviousWord, TFieldCommand::SelectWordBack},
    TBinding{QKeySequence::SelectNextWord, TFieldCommand::SelectWordOn},
    TBinding{QKeySequence::SelectStartOfLine, TFieldCommand::SelectToStart},
    TBinding{QKeySequence::SelectStartOfBlock, TFieldCommand::SelectToStart},
    TBinding{QKeySequence::SelectStartOfDocument, TFieldCommand::SelectToStart},
    TBinding{QKeySequence::SelectEndOfLine, TFieldCommand::SelectToEnd},
    TBinding{QKeySequence::SelectEndOfBlock, TFieldCommand::SelectToEnd},
    TBinding{QKeySequence::SelectEndOfDocument, TFieldCommand::SelectToEnd},
};

// Swaps back and on for the character and word moves, selecting or not. The other commands pass
// through the default unchanged: deletions, Start, End and their selecting forms keep their
// logical direction even when an arrow key brings them about. A new pair of directional commands
// needs both of its cases here, or it would not turn round in a right-to-left field.
TFieldCommand Mirrored(TFieldCommand command) {
    switch (command) {
    case TFieldCommand::CharacterBack: return TFieldCommand::CharacterOn;
    case TFieldCommand::CharacterOn: return TFieldCommand::CharacterBack;
    case TFieldCommand::WordBack: return TFieldCommand::WordOn;
    case TFieldCommand::WordOn: return TFieldCommand::WordBack;
    case TFieldCommand::SelectCharacterBack: return TFieldCommand::SelectCharacterOn;
    case TFieldCommand::SelectCharacterOn: return TFieldCommand::SelectCharacterBack;
    case TFieldCommand::SelectWordBack: return TFieldCommand::SelectWordOn;
    case TFieldCommand::SelectWordOn: return TFieldCommand::SelectWordBack;
    default: return command;
    }
}

// Mirroring depends on the pressed key, not on the command: an arrow points to a side of the
// screen, while a platform binding on a letter key already means back or on in the text.
bool IsArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right; }

}  // namespace

TFieldCommand FieldCommandFor(const QKeyEvent* event, Qt::LayoutDirection direction) {
    for (const auto& [key, command] : kBindings) {
        if (!event->matches(key)) continue;
        // Where Ctrl+Left is bound to MoveToPreviousWord, the table gives WordBack; in a
        // right-to-left field this returns WordOn, because the text ahead lies to the left there.
        return direction == Qt::RightToLeft && IsArrow(event->key()) ? Mirrored(command) : command;
    }
    // Backspace with Shift (or any modifier the bindings leave free) still
    // deletes back, as in every line edit.
    const Qt::KeyboardModifiers commands =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Reached only when no binding matched, so a platform's word deletion on Ctrl+Backspace has
    // already been answered above. Shift and the keypad flag are not in the mask and do not stop a
    // Backspace; Ctrl, Alt or Meta does.
    if (event->key() == Qt::Key_Backspace && commands == Qt::NoModifier) return TFieldCommand::Backspace;
    // None is no refusal: TTextField::keyPressEvent goes on to test the key's text, and ignores
    // the event only if that types nothing either.
    return TFieldCommand::None;
}
