// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/undo_limit.h"

#include <QLineEdit>
#include <QObject>
#include <cstdlib>
#include <memory>

namespace {

// Characters of changes an undo history may hold: far beyond what anybody
// types, well below a pasted flood.
constexpr qsizetype kHistoryBudget = 100000;

struct THistoryCount {
    qsizetype length = 0;  // of the text before the change
    qsizetype selected = 0;  // characters selected before the change
    qsizetype recorded = 0;  // characters of changes the history holds
};

// setText() starts a new history; the caret and the selection stay.
void ForgetHistory(QLineEdit* field) {
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = field->hasSelectedText() ? field->selectionEnd() - start : 0;
    field->setText(field->text());
    if (length == 0) {
        field->setCursorPosition(cursor);
    } else if (cursor == start) {
        field->setSelection(start + length, -length);
    } else {
        field->setSelection(start, length);
    }
}

}  // namespace

void BoundUndoHistory(QWidget* form) {
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
        auto count = std::make_shared<THistoryCount>();
        count->length = field->text().size();
        QObject::connect(field, &QLineEdit::selectionChanged, field, [field, count] {
            count->selected = field->hasSelectedText() ? field->selectionEnd() - field->selectionStart() : 0;
        });
        QObject::connect(field, &QLineEdit::textChanged, field, [field, count](const QString& text) {
            // A replaced selection is recorded character by character too.
            count->recorded += std::abs(text.size() - count->length) + count->selected + 1;
            count->length = text.size();
            if (field->isUndoAvailable() && count->recorded <= kHistoryBudget) return;
            count->recorded = 0;
            if (field->isUndoAvailable()) ForgetHistory(field);
        });
    }
}
