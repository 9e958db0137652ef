// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/edited_text.h"

#include <QStringView>
#include <algorithm>
#include <utility>

#include "widgets/fields/text_boundaries.h"

namespace {

// A copy of part of the text with a buffer of its own: a QString sharing the
// text's buffer would make the next edit copy the whole text.
QString CopyOf(const QString& text, qsizetype from, qsizetype to) {
    return QStringView(text).sliced(from, to - from).toString();
}

}  // namespace

qsizetype TEditedText::SelectionStart() const { return std::min(caret_, anchor_); }

qsizetype TEditedText::SelectionEnd() const { return std::max(caret_, anchor_); }

QString TEditedText::SelectedText() const { return CopyOf(text_, SelectionStart(), SelectionEnd()); }

void TEditedText::SetText(const QString& text) {
    text_ = text;
    ++revision_;
    caret_ = anchor_ = text_.size();
    steps_.clear();
    undone_ = 0;
    held_ = 0;
    stepOpen_ = false;
}

qsizetype TEditedText::Clamped(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    return SplitsSurrogatePair(text_, position) ? position - 1 : position;
}

void TEditedText::MoveCaret(qsizetype position, bool select) {
    caret_ = Clamped(position);
    if (!select) anchor_ = caret_;
    stepOpen_ = false;
}

void TEditedText::Select(qsizetype anchor, qsizetype caret) {
    anchor_ = Clamped(anchor);
    caret_ = Clamped(caret);
    stepOpen_ = false;
}

void TEditedText::SelectAll() { Select(0, text_.size()); }

TEditedText::TStep* TEditedText::OpenStep(TEditKind kind) {
    // Caret moves, selections, undo and redo all close the step, so an open
    // step is the latest one and nothing is selected.
    if (!stepOpen_ || kind == TEditKind::Other || steps_.empty()) return nullptr;
    TStep& step = steps_.back();
    return step.kind == kind ? &step : nullptr;
}

void TEditedText::Insert(const QString& text, TEditKind kind) {
    const qsizetype from = SelectionStart();
    const qsizetype to = SelectionEnd();
    // `text` may be Text() itself, which changes below.
    const qsizetype length = text.size();
    if (length == 0 && from == to) return;
    TStep* open = OpenStep(kind);
    if (kind == TEditKind::Typing && open && caret_ == open->position + open->inserted.size()) {
        // QString grows by doubling, so a long typed run costs O(1) a key.
        open->inserted.append(text);
        held_ += length;
        text_.insert(caret_, text.constData(), length);
        ++revision_;
        caret_ = anchor_ = caret_ + length;
        return;
    }
    TStep step{from, CopyOf(text_, from, to), CopyOf(text, 0, length), caret_, anchor_, kind};
    text_.replace(from, to - from, text.constData(), length);
    ++revision_;
    caret_ = anchor_ = from + length;
    Record(std::move(step));
}

void TEditedText::Remove(qsizetype from, qsizetype to, TEditKind kind) {
    if (from > to) std::swap(from, to);
    from = std::clamp<qsizetype>(from, 0, text_.size());
    to = std::clamp<qsizetype>(to, 0, text_.size());
    if (SplitsSurrogatePair(text_, from)) --from;
    if (SplitsSurrogatePair(text_, to)) ++to;
    if (from == to) return;
    const QStringView removed = QStringView(text_).sliced(from, to - from);
    TStep* open = OpenStep(kind);
    if (open && !open->inserted.isEmpty()) open = nullptr;
    // A deletion's direction shows in where the caret stood before it: at the
    // end of what went (Backspace) or at its start (Delete).
    const bool backward = open && open->anchorBefore == open->caretBefore &&
                          open->caretBefore == open->position + open->removed.size();
    const bool forward = open && open->anchorBefore == open->caretBefore && open->caretBefore == open->position;
    if (backward && caret_ == to && to == open->position) {
        // QString keeps room at its front for prepending, so this costs O(1) a key too.
        open->removed.prepend(removed);
        open->position = from;
        held_ += removed.size();
    } else if (forward && caret_ == from && from == open->position) {
        open->removed.append(removed);
        held_ += removed.size();
    } else {
        Record({from, removed.toString(), QString(), caret_, anchor_, kind});
    }
    text_.remove(from, to - from);
    ++revision_;
    caret_ = anchor_ = from;
}

bool TEditedText::RemoveSelection(TEditKind kind) {
    if (!HasSelection()) return false;
    Remove(SelectionStart(), SelectionEnd(), kind);
    return true;
}

bool TEditedText::Undo() {
    if (!CanUndo()) return false;
    ++undone_;
    const TStep& step = steps_[steps_.size() - undone_];
    text_.replace(step.position, step.inserted.size(), step.removed.constData(), step.removed.size());
    ++revision_;
    caret_ = step.caretBefore;
    anchor_ = step.anchorBefore;
    stepOpen_ = false;
    return true;
}

bool TEditedText::Redo() {
    if (!CanRedo()) return false;
    const TStep& step = steps_[steps_.size() - undone_];
    --undone_;
    text_.replace(step.position, step.removed.size(), step.inserted.constData(), step.inserted.size());
    ++revision_;
    caret_ = anchor_ = step.position + step.inserted.size();
    stepOpen_ = false;
    return true;
}

void TEditedText::EndStep() { stepOpen_ = false; }

qsizetype TEditedText::HistorySize() const { return held_; }

void TEditedText::Record(TStep step) {
    for (; undone_ > 0; --undone_) {
        held_ -= steps_.back().removed.size() + steps_.back().inserted.size();
        steps_.pop_back();
    }
    held_ += step.removed.size() + step.inserted.size();
    stepOpen_ = step.kind != TEditKind::Other;
    steps_.push_back(std::move(step));
    DropOldSteps();
}

void TEditedText::DropOldSteps() {
    const TStep& latest = steps_.back();
    const qsizetype latestSize = latest.removed.size() + latest.inserted.size();
    const qsizetype budget = std::max(kHistoryBudget, text_.size());
    while (steps_.size() > 1 && held_ - latestSize > budget) {
        held_ -= steps_.front().removed.size() + steps_.front().inserted.size();
        steps_.pop_front();
    }
}
