// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A single-line edit field that answers every key at once whatever it holds.
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "widgets/fields/edited_text.h"
#include "widgets/fields/visible_span.h"

class QStyleOptionFrame;
class QTextLayout;
enum class TFieldCommand;

// Qt's line edit (6.4) lays out and shapes its whole text on every change
// and again for every caret step, selection and input method query: with a
// megabyte pasted each key freezes the program for a second. This field
// keeps the text exactly but lays out only a bounded span around the caret
// (visible_span.h), and decides its editing on plain data (edited_text.h).
// It behaves as the line edit does: the keys, the mouse, the clipboard and
// the X11 selection, undo and redo, the context menu, input methods, and a
// screen reader's text interface. Its public names are the line edit's.
class TTextField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)

public:
    explicit TTextField(QWidget* parent = nullptr);
    ~TTextField() override;

    // Shared, not copied: Qt's strings copy only when written to.
    QString text() const { return edited_.Text(); }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    int cursorPosition() const { return int(edited_.Caret()); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return edited_.HasSelection(); }
    QString selectedText() const { return edited_.SelectedText(); }
    // The selection's first position, or -1 when nothing is selected.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionLength() const { return selectionEnd() - selectionStart(); }
    // Selects `length` characters from `start`; a negative length selects
    // backwards, leaving the caret at the selection's start.
    void setSelection(int start, int length);
    bool isUndoAvailable() const { return edited_.CanUndo(); }
    bool isRedoAvailable() const { return edited_.CanRedo(); }

    // Puts `text` in place of the selection or at the caret, as pasting does:
    // an edit by the user, one step of the undo history.
    void insert(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where a position of the text stands, in the field's coordinates, and
    // which position a point is nearest to: for the mouse, input methods and
    // screen readers. Positions outside the laid-out span give the nearest
    // end of what is shown.
    QRect cursorRectAt(int position) const;
    int positionAt(const QPoint& point) const;
    // The width of the line that the text is laid out in.
    int textLineWidth() const { return TextRect().width() - 2 * kTextMargin; }

public slots:
    void selectAll();
    void deselect();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

signals:
    // Any change of the text, by the user or by the program.
    void textChanged(const QString& text);
    // A change by the user (keys, mouse, clipboard, input method, screen reader).
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct TBefore;

    // Applies `change` to the text, the caret or the selection, then tells
    // everyone who follows the field what really changed: signals (an edit
    // `byUser` is also textEdited), screen readers, the input method, the
    // screen.
    void Apply(const std::function<void(TEditedText&)>& change, bool byUser);
    void Changed(const TBefore& before, bool byUser);
    void Run(TFieldCommand command);
    void PasteFrom(QClipboard::Mode mode);
    void OfferSelection() const;
    void RestartBlinking();

    // The line edit's margin between its contents rectangle and the text.
    static constexpr int kTextMargin = 2;

    QStyleOptionFrame PanelOption() const;
    QRect TextRect() const;
    // Lays out the span to draw around the caret (with an input method's
    // unfinished text) and keeps the caret in view.
    void Layout() const;

    TEditedText edited_;
    // The input method's text still being composed, shown at the caret.
    QString preedit_;
    int preeditCursor_ = 0;

    mutable std::unique_ptr<QTextLayout> layout_;
    mutable TSpan span_;
    mutable int scroll_ = 0;
    // Where the span's first position is drawn, and the line it is drawn in.
    mutable QPoint origin_;
    mutable QRect lineRect_;
    mutable bool layoutDirty_ = true;

    QBasicTimer blink_;
    bool caretShown_ = false;
    // The last double click, for a triple click that selects everything.
    QBasicTimer tripleClick_;
    QPoint tripleClickPoint_;
    bool dragging_ = false;
};
