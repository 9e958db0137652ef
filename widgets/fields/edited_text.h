// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a field with its caret, its selection and its undo history, as
// plain data. Every edit costs time in proportion to what it changes and where,
// never to a layout of the whole text, so that a field holding megabytes
// answers each key at once.
#pragma once

#include <QString>
#include <deque>

// What an edit was, for the undo history: characters typed one after the
// other, or deleted one after the other in the same direction, make one step;
// everything else (a paste, a cut, an input method's commit, a screen
// reader's edit) is a step of its own.
enum class TEditKind { Typing, Deleting, Other };

// Characters of removed and inserted text that the undo history holds beyond
// its latest step: far more than anybody types, or as many as the text
// holds where that is more, so that a paste of megabytes can still be taken
// back after a few keys while the memory stays a small multiple of the text.
// The oldest steps are dropped first; the latest one is always kept.
constexpr qsizetype kHistoryBudget = 100000;

class TEditedText {
public:
    const QString& Text() const { return text_; }
    // Counts the changes of the text, so that a caller tells whether an edit
    // changed it without comparing texts.
    quint64 Revision() const { return revision_; }
    qsizetype Caret() const { return caret_; }
    // Where the selection began; equal to the caret when nothing is selected.
    qsizetype Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    qsizetype SelectionStart() const;
    qsizetype SelectionEnd() const;
    QString SelectedText() const;

    // Puts a whole new text in, as a program does: the history starts
    // afresh, the caret stands at the end, nothing is selected.
    void SetText(const QString& text);

    // Moves the caret to `position`, clamped into the text and never between
    // the two halves of a surrogate pair; with `select` the anchor stays
    // where it is, so the selection runs from it to the caret; without, the
    // selection goes. Ends the current undo step.
    void MoveCaret(qsizetype position, bool select);
    // Selects from `anchor` to `caret` (each clamped as above).
    void Select(qsizetype anchor, qsizetype caret);
    void SelectAll();

    // Puts `text` in place of the selection, or at the caret; the caret
    // follows what was put in. Typing right after typing joins its step.
    void Insert(const QString& text, TEditKind kind);
    // Removes the text between `from` and `to` (in either order, clamped,
    // widened to whole surrogate pairs); the caret stands where it was taken
    // out. Deleting next to the previous deletion joins its step.
    void Remove(qsizetype from, qsizetype to, TEditKind kind);
    // Removes the selection; false when nothing is selected.
    bool RemoveSelection(TEditKind kind);

    bool CanUndo() const { return undone_ < steps_.size(); }
    bool CanRedo() const { return undone_ > 0; }
    // Takes back the latest step not yet taken back, or puts back the latest
    // one taken back; the caret and the selection return to where they were
    // before (undo) or after (redo) that step. False when there is none.
    bool Undo();
    bool Redo();
    // Ends the current step: what is typed next is a step of its own.
    void EndStep();

    // Characters of removed and inserted text that the history holds.
    qsizetype HistorySize() const;

private:
    struct TStep {
        qsizetype position = 0;
        QString removed;
        QString inserted;
        qsizetype caretBefore = 0;
        qsizetype anchorBefore = 0;
        TEditKind kind = TEditKind::Other;
    };

    // The position clamped into the text and moved off the middle of a
    // surrogate pair to the pair's start.
    qsizetype Clamped(qsizetype position) const;
    // The latest step when the next typing or deleting may join it.
    TStep* OpenStep(TEditKind kind);
    void Record(TStep step);
    void DropOldSteps();

    QString text_;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    // The steps, oldest first; the last `undone_` of them have been taken back.
    std::deque<TStep> steps_;
    std::size_t undone_ = 0;
    // Characters of removed and inserted text in `steps_`, kept as they
    // change so that the budget is checked without walking the history.
    qsizetype held_ = 0;
    quint64 revision_ = 0;
    // Whether the latest step may still grow by typing or deleting.
    bool stepOpen_ = false;
};
