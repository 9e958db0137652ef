// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The field driven as a user drives it: keys, the mouse, the clipboard, an
// input method, and what it tells while it holds megabytes.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>

#include "support/window_test_support.h"
#include "widgets/fields/text_field.h"

namespace {

// A key as written in the table: "Ctrl+Shift+Left", "Backspace".
void Press(QWidget* widget, const QString& key) {
    // Only the first chord of the parsed sequence is pressed, so a table entry names one key with
    // its modifiers: "Ctrl+Shift+Left" becomes Key_Left with Control and Shift.
    const QKeySequence sequence(key, QKeySequence::PortableText);
    const QKeyCombination combination = sequence[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

// The field's text with the caret as "|" and a selection in brackets:
// "1[2,5|]" has "2,5" selected from its start, the caret at its end.
QString Picture(const TTextField& field) {
    QString text = field.text();
    if (!field.hasSelectedText()) return text.insert(field.cursorPosition(), u'|');
    const int start = field.selectionStart();
    const int end = field.selectionEnd();
    const bool caretAtEnd = field.cursorPosition() == end;
    // The end mark goes in before the start mark, since an insertion shifts the indexes after it:
    // "12,5" selected from 1 to 4 becomes "12,5|]" and then "1[2,5|]".
    text.insert(end, caretAtEnd ? "|]" : "]");
    text.insert(start, caretAtEnd ? "[" : "[|");
    return text;
}

// A field holding `picture` (as Picture() draws it), shown and focused.
void SetUp(TTextField& field, const QString& picture) {
    QString text = picture;
    // In a selection picture "[" stands before both other marks, so its index already fits the
    // bare text; the caret's does only once the brackets are gone.
    const int open = int(text.indexOf(u'['));
    text.remove(u'[').remove(u']');
    const int caret = int(text.indexOf(u'|'));
    text.remove(u'|');
    field.setText(text);
    if (open < 0) {
        field.setCursorPosition(caret);
    } else {
        // Both "[" and "|" stand before "]", hence the 2: in "1[2,5|]" the bracket is at 6 and the
        // selection ends at 4.
        const int close = int(picture.indexOf(u']')) - 2;
        // The selection runs from the end without the caret to the caret, so its length may be
        // negative: "1[|23]4" gives setSelection(3, -2), which leaves the caret at 1.
        const int other = caret == open ? close : open;
        field.setSelection(other, caret - other);
    }
}

}  // namespace

// Each test function, and each row of a table, gets a new field from init() and loses it in
// cleanup(), so no text, selection or undo history passes from one to the next. The clipboard
// outlives the field, so a test that depends on its contents sets or clears it first.
class TextFieldTest : public QObject {
    Q_OBJECT

    TTextField* field_ = nullptr;

private slots:
    void init() {
        field_ = new TTextField;
        field_->setObjectName("Edit1");
        field_->resize(120, 21);
        field_->show();
        // A widget gets the keyboard focus only in an active window, so the wait comes before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(field_));
        field_->setFocus();
    }
    void cleanup() {
        // The field has no parent that would delete it.
        delete field_;
        field_ = nullptr;
    }

    void keysEdit_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("after");
        const QString acute = QString(QChar(0x0301));
        const QString pair = QString::fromUtf8("𝐀");
        QTest::newRow("typing at the caret") << "12|" << QStringList{"3", ",", "5"} << "123,5|";
        QTest::newRow("typing over a selection") << "[12,5|]" << QStringList{"7"} << "7|";
        // Backspace and Delete differ over combining marks: after an "e" with two acutes Backspace
        // takes the last mark only, while Delete before it takes the letter and both marks.
        QTest::newRow("Backspace takes one code point")
            << "e" + acute + acute + "|" << QStringList{"Backspace"} << "e" + acute + "|";
        // The letter is two UTF-16 units, and taking only one would leave half a pair in the text.
        QTest::newRow("Backspace takes a surrogate pair whole")
            << "1" + pair + "|" << QStringList{"Backspace"} << "1|";
        QTest::newRow("Delete takes a letter with its marks")
            << "|e" + acute + acute + "1" << QStringList{"Delete"} << "|1";
        QTest::newRow("Backspace takes the selection") << "1[2,5|]" << QStringList{"Backspace"} << "1|";
        QTest::newRow("Ctrl+Backspace takes a word")
            << "12,5 + 37|" << QStringList{"Ctrl+Backspace"} << "12,5 + |";
        QTest::newRow("Ctrl+Delete takes a word and its spaces")
            << "|12  ab" << QStringList{"Ctrl+Delete"} << "|ab";
        QTest::newRow("Left and Right step by character")
            << "|e" + acute + "1" << QStringList{"Right"} << "e" + acute + "|1";
        QTest::newRow("Left from a selection goes to its start") << "1[23|]4" << QStringList{"Left"} << "1|234";
        QTest::newRow("Right from a selection goes to its end") << "1[|23]4" << QStringList{"Right"} << "123|4";
        QTest::newRow("Ctrl+Right goes to the next word") << "|12 ab" << QStringList{"Ctrl+Right"} << "12 |ab";
        QTest::newRow("Ctrl+Left goes to the word's start") << "12 ab|" << QStringList{"Ctrl+Left"} << "12 |ab";
        // Typing between the moves shows where the caret went: "1|2" becomes "7|12" after Home and
        // 7, then "7128|" after End and 8.
        QTest::newRow("Home and End") << "1|2" << QStringList{"Home", "7", "End", "8"} << "7128|";
        QTest::newRow("Shift+Home selects to the start") << "12|3" << QStringList{"Shift+Home"} << "[|12]3";
        QTest::newRow("Shift+Right grows a selection")
            << "|123" << QStringList{"Shift+Right", "Shift+Right"} << "[12|]3";
        QTest::newRow("Ctrl+Shift+Left selects a word back")
            << "12 ab|" << QStringList{"Ctrl+Shift+Left"} << "12 [|ab]";
        QTest::newRow("Ctrl+A selects everything") << "1|2" << QStringList{"Ctrl+A"} << "[12|]";
        QTest::newRow("Ctrl+Z takes back a typed run") << "1|" << QStringList{"2", "3", "Ctrl+Z"} << "1|";
        // Left and Right bring the caret back to where it was, yet the 3 is now a step of its own:
        // Ctrl+Z takes it and leaves the 2.
        QTest::newRow("a caret move ends the run")
            << "1|" << QStringList{"2", "Left", "Right", "3", "Ctrl+Z"} << "12|";
        QTest::newRow("Ctrl+Shift+Z puts it back") << "1|" << QStringList{"2", "Ctrl+Z", "Ctrl+Shift+Z"} << "12|";
        QTest::newRow("undo gives the selection back") << "[12|]" << QStringList{"7", "Ctrl+Z"} << "[12|]";
    }
    void keysEdit() {
        QFETCH(QString, before);
        QFETCH(QStringList, keys);
        QFETCH(QString, after);
        SetUp(*field_, before);
        // Reading the picture back first makes a badly written row, or a fault in setting it up,
        // fail here and not look like a fault of the keys.
        QCOMPARE(Picture(*field_), before);
        for (const QString& key : keys) {
            // A single character is typed as text; anything longer is the name of a key or chord.
            if (key.size() == 1) {
                TypeText(field_, key);
            } else {
                Press(field_, key);
            }
        }
        QCOMPARE(Picture(*field_), after);
    }

    // In a right-to-left field the arrows keep their direction on the
    // screen: Left steps on through the text.
    void rightToLeftFieldMirrorsTheArrows() {
        field_->setLayoutDirection(Qt::RightToLeft);
        SetUp(*field_, "|שלום");
        Press(field_, "Left");
        // Pictures are in the order of the text in memory, not of the screen, so a step on through
        // the text moves the mark from index 0 to 1.
        QCOMPARE(Picture(*field_), QString("ש|לום"));
        Press(field_, "Ctrl+Right");
        QCOMPARE(Picture(*field_), QString("|שלום"));
    }

    // Keys pressed with Alt, Ctrl or Meta type nothing; Enter and Escape
    // are left to the window.
    void keysThatAreNotTheFields() {
        SetUp(*field_, "12|");
        // The event is built by hand so that it surely carries the letter "m" along with Alt,
        // which is the case where a field could type it.
        QKeyEvent altM(QEvent::KeyPress, Qt::Key_M, Qt::AltModifier, "m");
        QApplication::sendEvent(field_, &altM);
        QCOMPARE(field_->text(), QString("12"));
        for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(field_, &press);
            // A new event starts out accepted, so it ends up ignored only if the field turned it
            // down and left it to its parents.
            QVERIFY2(!press.isAccepted(), qPrintable(QKeySequence(key).toString()));
        }
    }

    // The clipboard gets and gives the text exactly, line breaks and all.
    void clipboardKeepsTheTextExactly() {
        // The sample holds what a one-line field might be tempted to change: a line break, a tab,
        // a direction override, a surrogate pair and a combining mark.
        const QString odd = QString::fromUtf8("1\n2\t3 \u202e4𝐀e\u0301");
        QGuiApplication::clipboard()->setText(odd);
        Press(field_, "Ctrl+V");
        QCOMPARE(field_->text(), odd);
        // Without the clearing, the comparison after Ctrl+C would pass on the text put there for
        // the paste, even if nothing were copied.
        QGuiApplication::clipboard()->clear();
        Press(field_, "Ctrl+A");
        Press(field_, "Ctrl+C");
        QCOMPARE(QGuiApplication::clipboard()->text(), odd);
        Press(field_, "Ctrl+X");
        QCOMPARE(field_->text(), QString());
        Press(field_, "Ctrl+Z");
        QCOMPARE(field_->text(), odd);
    }

    void mousePlacesAndSelects() {
        SetUp(*field_, "12345 abc|");
        // The point is worked out anew for each event, so it follows the line if an earlier step
        // scrolled it.
        const auto at = [&](int position) { return field_->cursorRectAt(position).center(); };
        QTest::mouseClick(field_, Qt::LeftButton, {}, at(2));
        QCOMPARE(Picture(*field_), QString("12|345 abc"));
        QTest::mouseClick(field_, Qt::LeftButton, Qt::ShiftModifier, at(4));
        QCOMPARE(Picture(*field_), QString("12[34|]5 abc"));
        // A press without Shift drops the old selection and sets a new anchor at 1; the move to 3
        // then selects "23".
        QTest::mousePress(field_, Qt::LeftButton, {}, at(1));
        QTest::mouseMove(field_, at(3));
        QTest::mouseRelease(field_, Qt::LeftButton, {}, at(3));
        QCOMPARE(Picture(*field_), QString("1[23|]45 abc"));
        QTest::mouseDClick(field_, Qt::LeftButton, {}, at(8));
        QCOMPARE(Picture(*field_), QString("12345 [abc|]"));
        // Coming straight after the double click and at the same spot, this click counts as the
        // third and selects the whole text; with a pause or another place between them it would
        // only set the caret.
        QTest::mouseClick(field_, Qt::LeftButton, {}, at(8));
        QCOMPARE(Picture(*field_), QString("[12345 abc|]"));
    }

    // Entered by the keyboard, the field's whole text is selected; entered
    // by the mouse, it is not.
    void keyboardFocusSelectsEverything() {
        QWidget window;
        auto* first = new TTextField(&window);
        auto* second = new TTextField(&window);
        second->move(0, 30);
        second->setText("12,5");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(second->selectedText(), QString("12,5"));
        // The focus goes back first, so that the click enters the second field anew and does not
        // merely land in one that has the focus.
        first->setFocus();
        QTest::mouseClick(second, Qt::LeftButton, {}, second->cursorRectAt(1).center());
        QVERIFY(!second->hasSelectedText());
        QCOMPARE(second->cursorPosition(), 1);
    }

    // An input method composes at the caret and commits over the selection.
    void inputMethodComposesAndCommits() {
        SetUp(*field_, "1[2|]3");
        QInputMethodEvent compose("в", {});
        QApplication::sendEvent(field_, &compose);
        // Composing has already removed the selected "2", but the composed letter is not part of
        // text() until it is committed.
        QCOMPARE(Picture(*field_), QString("1|3"));
        QInputMethodEvent commit;
        commit.setCommitString("вт");
        QApplication::sendEvent(field_, &commit);
        QCOMPARE(Picture(*field_), QString("1вт|3"));
        QInputMethodEvent replace;
        // The replaced stretch is counted from the caret: from 3, an offset of -2 and a length of
        // 2 cover the "вт" at 1 and 2, and "5" takes its place.
        replace.setCommitString("5", -2, 2);
        QApplication::sendEvent(field_, &replace);
        QCOMPARE(Picture(*field_), QString("15|3"));
        QVERIFY(field_->isUndoAvailable());
    }

    // An input method asks about the stretch round the caret, never for a
    // copy of all the field holds.
    void inputMethodSeesAStretchRoundTheCaret() {
        const QString text = QString(3000000, u'7') + "ab" + QString(3000000, u'8');
        field_->setText(text);
        field_->setCursorPosition(3000001);
        const QString around = field_->inputMethodQuery(Qt::ImSurroundingText).toString();
        const int caret = field_->inputMethodQuery(Qt::ImCursorPosition).toInt();
        QVERIFY(around.size() <= 1000);
        // The caret's position counts within the returned stretch, so the two answers must
        // describe the same one: the two units before it are "7a" and the one after is "b".
        QCOMPARE(around.mid(caret - 2, 3), QString("7ab"));
        QCOMPARE(field_->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 3000001);
    }

    // What is typed into a field of megabytes is kept exactly, each key
    // one step of the history.
    void hugeTextIsKeptExactly() {
        const QString text = QString(5000000, u'5');
        QGuiApplication::clipboard()->setText(text);
        Press(field_, "Ctrl+V");
        TypeText(field_, "7");
        Press(field_, "Home");
        TypeText(field_, "1");
        QCOMPARE(field_->text().size(), text.size() + 2);
        QCOMPARE(field_->text(), "1" + text + "7");
        // Home parted the two typed keys, so two undos take back the "1" and then the "7"; the
        // third takes back the paste as one step.
        Press(field_, "Ctrl+Z");
        Press(field_, "Ctrl+Z");
        QCOMPARE(field_->text(), text);
        Press(field_, "Ctrl+Z");
        QCOMPARE(field_->text(), QString());
    }

    // Programs and users change the text; only users edit it.
    void signalsTellWhoChangedIt() {
        QSignalSpy changed(field_, &TTextField::textChanged);
        QSignalSpy edited(field_, &TTextField::textEdited);
        field_->setText("12");
        TypeText(field_, "3");
        Press(field_, "Left");
        // Setting the text and typing count one change each, and only the typing is an edit;
        // moving the caret is neither.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toString(), QString("123"));
    }

    void contextMenuOffersWhatApplies() {
        // With an empty clipboard Paste must be disabled, and a text that was set and not typed
        // leaves nothing to undo, so neither appears in the expected list.
        QGuiApplication::clipboard()->clear();
        SetUp(*field_, "1[2|]3");
        QStringList enabled;
        bool shown = false;
        // The timer is set before the event is sent because the handler may stay in the menu's own
        // event loop until the menu closes; the callback then runs inside that loop and closes it.
        QTimer::singleShot(0, this, [&] {
            auto* menu = field_->findChild<QMenu*>("qt_edit_menu");
            if (menu == nullptr) return;
            shown = true;
            for (QAction* action : menu->actions()) {
                // The part of an action's text after the tab is its shortcut, which is cut off
                // before comparing.
                if (!action->isSeparator() && action->isEnabled()) enabled << action->text().section(u'\t', 0, 0);
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field_->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field_, &event);
        QTRY_VERIFY(shown);
        QCOMPARE(enabled, (QStringList{"Cu&t", "&Copy", "Delete", "Select All"}));
    }
};

QTEST_MAIN(TextFieldTest)
#include "text_field_test.moc"
