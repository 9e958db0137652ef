// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/fields/text_field.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

#include "widgets/fields/field_keys.h"
#include "widgets/fields/text_boundaries.h"
#include "widgets/fields/text_field_accessible.h"
#include "widgets/fields/typing_filter.h"

namespace {

// Qt's line edit keeps this margin above and below its text, and makes its
// size hint 17 "x" wide.
constexpr int kVerticalMargin = 1;
constexpr int kHintCharacters = 17;

// As the line edit shows them: control characters as spaces, so that fonts
// without glyphs for them draw no boxes.
QString Shown(QStringView text) {
    // Characters are replaced one for one, never added or dropped, because Layout, painting and
    // clicks use an index in the shown text as an index in the span of the real one.
    QString shown = text.toString();
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return shown;
}

QString MenuText(const char* text, QKeySequence::StandardKey key) {
    // The line edit's own words, so that Qt's translations give them.
    QString shown = QCoreApplication::translate("QLineEdit", text);
    const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
    // QMenu sets what follows a tab in its shortcut column. A key without a binding, such as
    // UnknownKey, gives an empty string and so no column text.
    if (!keys.isEmpty()) shown += u'\t' + keys;
    return shown;
}

}  // namespace

// What an edit changes, noted before it so that only real changes are told.
struct TTextField::TBefore {
    // Compared with the revision after the edit, this shows a text change without comparing what
    // may be megabytes.
    quint64 revision;
    qsizetype caret;
    qsizetype anchor;
    // Only kept while a screen reader listens: it is told what changed.
    QString text;
};

TTextField::TTextField(QWidget* parent) : QWidget(parent) {
    InstallTextFieldAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends the widget no input method events, and composed text could
    // not be entered.
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MacShowFocusRect);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

// Defaulted here, where QTextLayout is a complete type, as destroying layout_ requires.
TTextField::~TTextField() = default;

void TTextField::setText(const QString& text) {
    // The false keeps textEdited silent: a program's change emits textChanged alone, while the
    // user's edits emit both.
    Apply([&](TEditedText& edited) { edited.SetText(text); }, false);
}

void TTextField::setCursorPosition(int position) {
    Apply([&](TEditedText& edited) { edited.MoveCaret(position, false); }, false);
}

int TTextField::selectionStart() const { return hasSelectedText() ? int(edited_.SelectionStart()) : -1; }
int TTextField::selectionEnd() const { return hasSelectedText() ? int(edited_.SelectionEnd()) : -1; }

void TTextField::setSelection(int start, int length) {
    // The anchor goes to `start` and the caret to the other end, so a negative length selects
    // backward: 5 and -2 put the anchor at 5 and the caret at 3. The sum is made in qsizetype so
    // that it cannot overflow an int.
    Apply([&](TEditedText& edited) { edited.Select(start, qsizetype(start) + length); }, false);
}

void TTextField::insert(const QString& text) {
    Apply([&](TEditedText& edited) { edited.Insert(text, TEditKind::Other); }, true);
}

void TTextField::selectAll() {
    Apply([](TEditedText& edited) { edited.SelectAll(); }, false);
}
void TTextField::deselect() {
    // Moving the caret to where it already stands, without selecting, brings the anchor to it.
    // This also closes the open undo step.
    Apply([](TEditedText& edited) { edited.MoveCaret(edited.Caret(), false); }, false);
}
void TTextField::undo() {
    Apply([](TEditedText& edited) { edited.Undo(); }, true);
}
void TTextField::redo() {
    Apply([](TEditedText& edited) { edited.Redo(); }, true);
}

void TTextField::copy() const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TTextField::cut() {
    if (!hasSelectedText()) return;
    // The copy has to come before the removal, which leaves no selection to copy.
    copy();
    Apply([](TEditedText& edited) { edited.RemoveSelection(TEditKind::Other); }, true);
}

void TTextField::paste() { PasteFrom(QClipboard::Clipboard); }

void TTextField::PasteFrom(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    // With a selection an empty clipboard text still goes on, and Insert then replaces the
    // selection with nothing.
    if (text.isEmpty() && !hasSelectedText()) return;
    Apply(
        [&](TEditedText& edited) {
            edited.EndStep();
            edited.Insert(text, TEditKind::Other);
        },
        true);
}

// The way by which the field's methods change edited_: the state is noted, the change runs, and
// Changed works out from the difference what to tell. A change made past it would leave the layout
// stale and listeners uninformed.
void TTextField::Apply(const std::function<void(TEditedText&)>& change, bool byUser) {
    TBefore before{edited_.Revision(), edited_.Caret(), edited_.Anchor(), {}};
    // Held only on demand, because a second QString on the same buffer makes the next edit copy
    // the whole text.
    if (QAccessible::isActive()) before.text = edited_.Text();
    change(edited_);
    Changed(before, byUser);
}

void TTextField::Changed(const TBefore& before, bool byUser) {
    const bool textChanged = edited_.Revision() != before.revision;
    const bool caretMoved = edited_.Caret() != before.caret;
    const bool hadSelection = before.caret != before.anchor;
    // A caret moving from 3 to 5 with nothing selected before or after is no selection change.
    // With the anchor left at 3 it is one, and so is dropping a selection whose caret stays put,
    // because the anchor moves.
    const bool selectionChanged =
        (hadSelection || edited_.HasSelection()) && (edited_.Anchor() != before.anchor || caretMoved);
    if (!textChanged && !caretMoved && !selectionChanged) return;
    // Marked before any signal goes out, since a slot may ask for cursorRectAt or positionAt and
    // must get the new layout.
    layoutDirty_ = true;
    caretShown_ = true;
    // The caret stays solid for a full interval after each change instead of vanishing while the
    // user types. Only a running timer is restarted, so a field without focus does not begin to
    // blink.
    if (blink_.isActive()) RestartBlinking();
    if (textChanged) {
        TellTextChanged(this, before.text);
        // The local flag textChanged hides the signal of the same name, hence this->; the same
        // holds for selectionChanged below.
        emit this->textChanged(edited_.Text());
        if (byUser) emit textEdited(edited_.Text());
    }
    // Told as Qt's line edit tells them: the text, the selection, the caret.
    if (selectionChanged) {
        TellSelectionChanged(this);
        emit this->selectionChanged();
    }
    if (caretMoved) {
        TellCaretMoved(this);
        emit cursorPositionChanged(int(before.caret), int(edited_.Caret()));
    }
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    update();
}

// The X11 selection holds what the user selected last, as everywhere there.
void TTextField::OfferSelection() const {
    // Called from key, mouse and menu selections only, so one made by setSelection or by tabbing
    // into the field does not replace what the user selected elsewhere. An empty selection leaves
    // the earlier content alone.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

QSize TTextField::sizeHint() const {
    // Polishing lets the style set the font first; metrics taken before it could measure another
    // one.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * kHintCharacters + 2 * kTextMargin;
    const QStyleOptionFrame option = PanelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TTextField::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    const QStyleOptionFrame option = PanelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// The size hints, TextRect and paintEvent all ask the style with this one option, so that the
// frame drawn and the room reckoned for the text agree.
QStyleOptionFrame TTextField::PanelOption() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect TTextField::TextRect() const {
    const QStyleOptionFrame option = PanelOption();
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

// Brings the cached layout up to date on demand. cursorRectAt, positionAt and paintEvent call it
// before they read span_, layout_, origin_ or lineRect_, which hold only until layoutDirty_ is set
// again. It is const because queries need it too.
void TTextField::Layout() const {
    if (!layoutDirty_ && layout_) return;
    layoutDirty_ = false;
    const QString& text = edited_.Text();
    const qsizetype caret = edited_.Caret();
    // The old start goes in as an argument, so span_ must keep its value from one layout to the
    // next. Positions in the layout count from the new start.
    span_ = SpanToLayOut(text, caret, span_.start);
    const QString shown = Shown(QStringView(text).mid(span_.start, span_.length));
    layout_ = std::make_unique<QTextLayout>(shown, font(), const_cast<TTextField*>(this));
    QTextOption option;
    option.setTextDirection(layoutDirection());
    // Without this flag trailing spaces would not count in the line's width, and the scrolling
    // reckoned from it would ignore spaces typed at the end.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    const int caretInSpan = int(caret - span_.start);
    if (!preedit_.isEmpty()) {
        // The composed text lives in the layout alone; edited_ learns of it only on commit. Layout
        // positions behind the caret therefore lie further on by its length.
        layout_->setPreeditArea(caretInSpan, preedit_);
        QTextLayout::FormatRange underline;
        underline.start = caretInSpan;
        underline.length = int(preedit_.size());
        underline.format.setFontUnderline(true);
        layout_->setFormats({underline});
    }
    layout_->beginLayout();
    // The line is given no width, so it takes the whole span without wrapping; the other methods
    // rely on lineAt(0) being everything.
    const QTextLine line = layout_->createLine();
    layout_->endLayout();

    // Room for the tallest glyph of what is shown, as the line edit makes
    // for its whole text.
    const QRect contents = TextRect();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), metrics.boundingRect(shown).height());
    // An odd spare pixel goes above the text: 21 pixels of room and a height of 16 give (5 + 1) /
    // 2 = 3 above and 2 below.
    const QRect lineRect(contents.x() + kTextMargin, contents.y() + (contents.height() - height + 1) / 2,
                         contents.width() - 2 * kTextMargin, height);
    const int caretX = qRound(line.cursorToX(caretInSpan + (preedit_.isEmpty() ? 0 : preeditCursor_)));
    // The added pixel is the caret's own, so that it still fits behind the last character.
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    scroll_ = LineScroll(scroll_, caretX, widthUsed, lineRect.width());
    // Keeps the baseline where the field's own font puts it, even if a taller substitute font
    // raises the line's ascent. With ascents of 15 and 12 the line starts 3 pixels above lineRect,
    // and its baseline stays 12 below the top. The scroll shifts the line left by as much as is
    // hidden.
    origin_ = lineRect.topLeft() - QPoint(scroll_, qRound(line.ascent()) - metrics.ascent());
    lineRect_ = lineRect;
}

QRect TTextField::cursorRectAt(int position) const {
    Layout();
    // Only the span is laid out, so a position outside it gets the rectangle of the span's nearer
    // end.
    const int inSpan = std::clamp<int>(position - int(span_.start), 0, int(span_.length));
    const int x = origin_.x() + qRound(layout_->lineAt(0).cursorToX(inSpan));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // One caret width is added to the left and a little to the right, so that repainting this
    // rectangle covers the caret: a width of 1 at x = 50 gives the pixels 49 to 51.
    return QRect(x - width, lineRect_.top(), 2 * width + 1, lineRect_.height());
}

int TTextField::positionAt(const QPoint& point) const {
    Layout();
    return int(span_.start) + layout_->lineAt(0).xToCursor(point.x() - origin_.x());
}

void TTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame option = PanelOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    Layout();
    // Set after the panel is drawn, since the panel reaches beyond it; scrolled text would
    // otherwise run over the frame.
    painter.setClipRect(TextRect());

    const QPalette& palette = this->palette();
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // Cuts the selection to the span and counts it from the span's start. For a selection from
        // 100 to 5000 and a span from 3000 to 3500, the range starts at 0 and is 500 long; a
        // selection wholly outside leaves from >= to and paints nothing.
        const qsizetype from = std::max(edited_.SelectionStart(), span_.start);
        const qsizetype to = std::min(edited_.SelectionEnd(), span_.start + span_.length);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = int(from - span_.start);
            range.length = int(to - from);
            // An inactive window shows its selection as the line edit does.
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
    }
    painter.setPen(palette.text().color());
    layout_->draw(&painter, origin_, selections, TextRect());
    if (hasFocus() && caretShown_) {
        // While text is being composed the caret stands inside it, at the place the input method
        // named.
        const int caret = int(edited_.Caret() - span_.start) + (preedit_.isEmpty() ? 0 : preeditCursor_);
        layout_->drawCursor(&painter, origin_, caret,
                            style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this));
    }
}

bool TTextField::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Editing keys are the field's before they are any shortcut's.
        auto* key = static_cast<QKeyEvent*>(event);
        // These are the two tests of keyPressEvent and must stay in step with it: a key accepted
        // here comes back as a key press, and one left out may go to a shortcut instead.
        if (FieldCommandFor(key, layoutDirection()) != TFieldCommand::None ||
            ClassifyKeyText(key->key(), key->modifiers(), key->text()) == TKeyText::Typed) {
            event->accept();
        }
        return true;
    }
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    // The text is unchanged, but its place, glyphs or direction are not, so only the layout is
    // dropped; the event still goes on to QWidget.
    case QEvent::LayoutDirectionChange: layoutDirty_ = true; break;
    default: break;
    }
    return QWidget::event(event);
}

void TTextField::keyPressEvent(QKeyEvent* event) {
    const TFieldCommand command = FieldCommandFor(event, layoutDirection());
    if (command != TFieldCommand::None) {
        Run(command);
        event->accept();
        return;
    }
    // A key pressed with Alt, Ctrl or Meta types nothing (typing_filter.h).
    if (ClassifyKeyText(event->key(), event->modifiers(), event->text()) == TKeyText::Typed) {
        const QString typed = event->text();
        Apply([&](TEditedText& edited) { edited.Insert(typed, TEditKind::Typing); }, true);
        event->accept();
        return;
    }
    // Keys such as Enter or Escape go on to the parent, where a dialog can act on them.
    event->ignore();
}

void TTextField::Run(TFieldCommand command) {
    // A view into the edited text, valid only until it changes. The targets below are computed
    // from it before Apply runs, so nothing may read it after an edit.
    const QStringView text = edited_.Text();
    const qsizetype caret = edited_.Caret();
    const auto move = [&](qsizetype to, bool select) {
        Apply([&](TEditedText& edited) { edited.MoveCaret(to, select); }, false);
        if (select) OfferSelection();
    };
    // Without Shift, a step left or right from a selection goes to its edge.
    const auto step = [&](qsizetype to, qsizetype edge) { move(hasSelectedText() ? edge : to, false); };
    const auto remove = [&](qsizetype from, TEditKind kind) {
        Apply(
            [&](TEditedText& edited) {
                // A selection is removed by itself and `from` is then unused: Ctrl+Backspace with
                // a selection takes no further word.
                if (!edited.RemoveSelection(kind)) edited.Remove(from, caret, kind);
            },
            true);
    };
    switch (command) {
    case TFieldCommand::None: break;
    case TFieldCommand::Undo: undo(); break;
    case TFieldCommand::Redo: redo(); break;
    case TFieldCommand::SelectAll:
        selectAll();
        OfferSelection();
        break;
    case TFieldCommand::Copy: copy(); break;
    case TFieldCommand::Cut: cut(); break;
    case TFieldCommand::Paste: paste(); break;
    // Deleting lets a run of presses join into one undo step, while the word and line deletions
    // pass Other and are undone one at a time. On a letter with a combining mark, Backspace takes
    // only the mark, Delete from before the letter takes both.
    case TFieldCommand::Backspace: remove(PreviousCodePoint(text, caret), TEditKind::Deleting); break;
    case TFieldCommand::Delete:
        remove(NextCaretStop(text, caret, TCaretStep::Character), TEditKind::Deleting);
        break;
    case TFieldCommand::DeleteWordBack:
        remove(PreviousCaretStop(text, caret, TCaretStep::Word), TEditKind::Other);
        break;
    case TFieldCommand::DeleteWordOn:
        remove(NextCaretStop(text, caret, TCaretStep::Word), TEditKind::Other);
        break;
    case TFieldCommand::DeleteToEnd: remove(text.size(), TEditKind::Other); break;
    case TFieldCommand::CharacterBack:
        // With 2 to 7 selected, Left goes to 2 and Right to 7, whichever end holds the caret. The
        // word moves use `move` instead and start from the caret itself.
        step(PreviousCaretStop(text, caret, TCaretStep::Character), edited_.SelectionStart());
        break;
    case TFieldCommand::CharacterOn:
        step(NextCaretStop(text, caret, TCaretStep::Character), edited_.SelectionEnd());
        break;
    case TFieldCommand::WordBack: move(PreviousCaretStop(text, caret, TCaretStep::Word), false); break;
    case TFieldCommand::WordOn: move(NextCaretStop(text, caret, TCaretStep::Word), false); break;
    case TFieldCommand::Start: move(0, false); break;
    case TFieldCommand::End: move(text.size(), false); break;
    case TFieldCommand::SelectCharacterBack:
        move(PreviousCaretStop(text, caret, TCaretStep::Character), true);
        break;
    case TFieldCommand::SelectCharacterOn: move(NextCaretStop(text, caret, TCaretStep::Character), true); break;
    case TFieldCommand::SelectWordBack: move(PreviousCaretStop(text, caret, TCaretStep::Word), true); break;
    case TFieldCommand::SelectWordOn: move(NextCaretStop(text, caret, TCaretStep::Word), true); break;
    case TFieldCommand::SelectToStart: move(0, true); break;
    case TFieldCommand::SelectToEnd: move(text.size(), true); break;
    }
}

void TTextField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const int replaceFrom = event->replacementStart();
    const int replaceLength = event->replacementLength();
    Apply(
        [&](TEditedText& edited) {
            if (replaceLength > 0 || replaceFrom != 0) {
                // The replaced stretch is given relative to the caret: at caret 10, a start of -3
                // and a length of 3 select 7 to 10, which the insertion below then replaces.
                const qsizetype from = edited.Caret() + replaceFrom;
                edited.Select(from, from + replaceLength);
            }
            // An input method's first composed letter replaces the selection.
            if (!commit.isEmpty() ||
                (edited.HasSelection() && (!event->preeditString().isEmpty() || replaceLength > 0))) {
                // An empty commit arrives here only with a selection, and then just removes it,
                // either to make room for the composition or because the input method asked for a
                // deletion.
                edited.Insert(commit, TEditKind::Other);
            }
            for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
                if (attribute.type == QInputMethodEvent::Selection) {
                    edited.Select(attribute.start, qsizetype(attribute.start) + attribute.length);
                }
            }
        },
        true);
    preedit_ = event->preeditString();
    // The end of the composed text is the default; a Cursor attribute overrides it, clamped to the
    // text.
    preeditCursor_ = int(preedit_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCursor_ = std::clamp(attribute.start, 0, int(preedit_.size()));
    }
    // Needed besides Apply, which does nothing further when text, caret and selection are as
    // before, as in plain composing.
    layoutDirty_ = true;
    event->accept();
    update();
}

QVariant TTextField::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods get a stretch around the caret, never a copy of megabytes.
    const TSpan around = SpanAroundCaret(edited_.Text(), edited_.Caret(), -1);
    const auto inAround = [&](qsizetype position) {
        // Positions are told relative to the stretch and held within it, to fit the surrounding
        // text given below. If the stretch starts at 1000, a caret at 1100 is told as 100 and an
        // anchor at 0 as 0.
        return int(std::clamp(position, around.start, around.start + around.length) - around.start);
    };
    switch (query) {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle: return cursorRectAt(cursorPosition());
    case Qt::ImAnchorRectangle: return cursorRectAt(int(edited_.Anchor()));
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return inAround(edited_.Caret());
    case Qt::ImAnchorPosition: return inAround(edited_.Anchor());
    case Qt::ImAbsolutePosition: return cursorPosition();
    case Qt::ImSurroundingText: return edited_.Text().mid(around.start, around.length);
    case Qt::ImTextBeforeCursor: return edited_.Text().mid(around.start, edited_.Caret() - around.start);
    case Qt::ImTextAfterCursor:
        return edited_.Text().mid(edited_.Caret(), around.start + around.length - edited_.Caret());
    case Qt::ImCurrentSelection: return selectedText();
    // An invalid value tells the input method of no length limit.
    case Qt::ImMaximumTextLength: return QVariant();
    case Qt::ImReadOnly: return false;
    case Qt::ImHints: return int(inputMethodHints());
    default: return QWidget::inputMethodQuery(query);
    }
}

void TTextField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Leaves caret and selection untouched, so that the context menu can act on the selection.
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // Qt reports no triple click, so a press soon after a double click and close to it counts as
    // one. Returning before dragging_ is set keeps small mouse moves from shrinking the selection.
    if (event->button() == Qt::LeftButton && tripleClick_.isActive() &&
        (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        OfferSelection();
        return;
    }
    const bool select = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
    const int position = positionAt(point);
    // A middle press also places the caret, and the release then pastes there.
    Apply([&](TEditedText& edited) { edited.MoveCaret(position, select); }, false);
    dragging_ = event->button() == Qt::LeftButton;
}

void TTextField::mouseMoveEvent(QMouseEvent* event) {
    // A double click does not set dragging_, so moving the mouse with the button still down keeps
    // the word selected.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const int position = positionAt(event->position().toPoint());
    Apply([&](TEditedText& edited) { edited.MoveCaret(position, true); }, false);
}

void TTextField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        // Offered once the drag is over, not on each move, which would copy the selected text
        // every time.
        OfferSelection();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // X11's middle click puts the selection in where it was clicked.
        deselect();
        PasteFrom(QClipboard::Selection);
    }
}

void TTextField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const TTextRange word = WordAt(edited_.Text(), positionAt(point));
    Apply([&](TEditedText& edited) { edited.Select(word.start, word.end); }, false);
    OfferSelection();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickPoint_ = point;
}

void TTextField::focusInEvent(QFocusEvent* event) {
    // Entered by keys, a field offers its whole text to be typed over;
    // entered by the mouse, it keeps the caret where the click put it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        selectAll();
    }
    caretShown_ = true;
    RestartBlinking();
    QWidget::focusInEvent(event);
    update();
}

void TTextField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Switching windows or opening a popup keeps the selection; without this the context menu
    // would take the focus and leave its Cut and Copy nothing to work on.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
    blink_.stop();
    caretShown_ = false;
    QWidget::focusOutEvent(event);
    update();
}

void TTextField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        // The field can remain its window's focus widget while the window is inactive, so focus
        // alone does not decide whether the caret shows.
        caretShown_ = hasFocus() && isActiveWindow();
        if (caretShown_) {
            RestartBlinking();
        } else {
            blink_.stop();
        }
        update();
    }
    QWidget::changeEvent(event);
}

void TTextField::RestartBlinking() {
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one showing and one hiding, so 1000 ms toggles every 500. Below 2 the
    // half would be 0, a timer firing without pause; the caret then stays solid, since callers set
    // caretShown_ first.
    if (flashTime >= 2) {
        blink_.start(flashTime / 2, this);
    } else {
        blink_.stop();
    }
}

void TTextField::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Repaints just the strip round the caret, not the whole field, at each blink.
        update(cursorRectAt(cursorPosition()));
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A QBasicTimer repeats until stopped, and it has to run only once to end the wait for a
        // third click.
        tripleClick_.stop();
    }
    QWidget::timerEvent(event);
}

void TTextField::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    // popup() below returns at once, so the menu outlives this method and deletes itself on
    // closing. Its actions may therefore capture `this` but no local variable.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName("qt_edit_menu");
    const bool selected = hasSelectedText();
    const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction* action = menu->addAction(MenuText(text, key), this, slot);
        action->setEnabled(enabled);
    };
    add("&Undo", QKeySequence::Undo, isUndoAvailable(), &TTextField::undo);
    add("&Redo", QKeySequence::Redo, isRedoAvailable(), &TTextField::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, &TTextField::cut);
    add("&Copy", QKeySequence::Copy, selected, &TTextField::copy);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add("&Paste", QKeySequence::Paste, clipboard != nullptr && clipboard->hasText(), &TTextField::paste);
    add("Delete", QKeySequence::UnknownKey, selected,
        [this] { Apply([](TEditedText& edited) { edited.RemoveSelection(TEditKind::Other); }, true); });
    menu->addSeparator();
    // Select All is greyed once it would change nothing: in an empty field or with the whole text
    // selected.
    const bool allSelected = selectionLength() == edited_.Text().size();
    add("Select All", QKeySequence::SelectAll, !edited_.Text().isEmpty() && !allSelected, [this] {
        selectAll();
        OfferSelection();
    });
    menu->popup(event->globalPos());
}
