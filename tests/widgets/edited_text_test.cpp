// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A field's text, caret, selection and undo history, driven as the field
// drives them: each row is a list of edits, each edit one line below.
//   set T      SetText(T)             type T     T typed one character at a time
//   paste T    Insert(T) as Other     fill N C   Insert of N times C as Other
//   bs         Backspace: the selection, or the character before the caret
//   del        Delete: the selection, or the character after the caret
//   cut        RemoveSelection as Other
//   remove A B Remove(A, B) as Other
//   move P     MoveCaret(P)           extend P   MoveCaret(P) keeping the anchor
//   select A C Select(A, C)           all        SelectAll()
//   end        EndStep()              undo, redo
//   big N      SetText of N digits    copy       SelectedText(), kept
//   self       the text typed into itself
#include <QtTest>

#include "widgets/fields/edited_text.h"

namespace {

// Two UTF-16 units, so the character takes up two positions. The pair rows count positions in
// units and check that no caret or removal ends between the halves.
const QString kPair = QString::fromUtf16(u"\U0001F600");  // D83D DE00

// Interprets the edit lists. One instance is one field with its own history, so each row starts
// from an empty text, and whatever a run leaves in `text` is what the test then compares.
class TScript {
public:
    // Can be called again on the same script and goes on from the state it finds; revision()
    // relies on that to run a row's last edit separately.
    void Run(const QStringList& edits) {
        for (const QString& edit : edits) Do(edit);
    }

    TEditedText text;
    // Kept as a member so that the copied selection is still alive when longText() looks at the
    // text's buffer. A temporary would be gone by then, and a shared buffer would go unnoticed.
    QString copied;

private:
    // Splits an edit at its first space only, so the argument may hold spaces or be empty: "paste
    // " gives the verb "paste" and an empty argument, while "bs" has no space and is all verb.
    void Do(const QString& edit) {
        const qsizetype space = edit.indexOf(u' ');
        const QString verb = edit.left(space < 0 ? edit.size() : space);
        const QString argument = space < 0 ? QString() : edit.mid(space + 1);
        const QStringList numbers = argument.split(u' ');
        // value() gives an empty string past the end of the list, and that converts to 0, so a
        // forgotten number acts as 0 and does not stop the row.
        const auto number = [&](int i) { return numbers.value(i).toLongLong(); };
        if (verb == u"set") {
            text.SetText(argument);
        } else if (verb == u"type") {
            // One Insert per QChar, as separate keys would arrive. "type 12,5" makes four calls,
            // and the history rows check that these join into one step.
            for (QChar c : argument) text.Insert(QString(c), TEditKind::Typing);
        } else if (verb == u"paste") {
            text.Insert(argument, TEditKind::Other);
        } else if (verb == u"fill") {
            // Needs both arguments: front() must not be called on an empty string, so "fill 5"
            // without a character is not a valid edit.
            text.Insert(QString(number(0), numbers.value(1).front()), TEditKind::Other);
        } else if (verb == u"bs") {
            // The single character goes only if there was no selection to remove. At caret 0 this
            // asks for Remove(-1, 0), which has to clamp to nothing; after a pair ending at 3 it
            // asks for Remove(2, 3), the low half alone, which has to widen to the whole pair.
            if (!text.RemoveSelection(TEditKind::Deleting))
                text.Remove(text.Caret() - 1, text.Caret(), TEditKind::Deleting);
        } else if (verb == u"del") {
            // The mirror of "bs": at the end of "12" it asks for Remove(2, 3), which clamps to
            // nothing, and before a pair at 1 for Remove(1, 2), the high half alone.
            if (!text.RemoveSelection(TEditKind::Deleting))
                text.Remove(text.Caret(), text.Caret() + 1, TEditKind::Deleting);
        } else if (verb == u"cut") {
            text.RemoveSelection(TEditKind::Other);
        } else if (verb == u"remove") {
            text.Remove(number(0), number(1), TEditKind::Other);
        } else if (verb == u"move") {
            text.MoveCaret(number(0), false);
        } else if (verb == u"extend") {
            text.MoveCaret(number(0), true);
        } else if (verb == u"select") {
            text.Select(number(0), number(1));
        } else if (verb == u"all") {
            text.SelectAll();
        } else if (verb == u"end") {
            text.EndStep();
        } else if (verb == u"undo") {
            text.Undo();
        } else if (verb == u"redo") {
            text.Redo();
        } else if (verb == u"big") {
            // Goes through SetText, so the digits are there without any history; a row can then
            // count just the steps that follow.
            text.SetText(QString(number(0), u'1'));
        } else if (verb == u"copy") {
            copied = text.SelectedText();
        } else if (verb == u"self") {
            // Text() hands out the field's own string, so Insert reads its argument from the very
            // buffer it is changing. With a selection the removal comes first and must not alter
            // what is inserted: "12,5" with 1..3 selected gives "1" + "12,5" + "5".
            text.Insert(text.Text(), TEditKind::Typing);
        } else {
            // QFAIL returns from Do() alone. Run() goes on with the remaining edits, but the row
            // is already recorded as failed.
            QFAIL(qPrintable("unknown edit: " + edit));
        }
    }
};

}  // namespace

// Table tests of TEditedText: Qt Test calls each slot once for every row of its _data slot.
// editing() and history() share the columns and the check of the final state; revision(), budget()
// and longText() have columns of their own and look at the change counter, the size of the history
// and the sharing of the buffer.
class EditedTextTest : public QObject {
    Q_OBJECT

private:
    // The order here must match the order in which Row() streams its values, and the names those
    // that CheckState() fetches.
    static void AddStateColumns() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("caret");
        QTest::addColumn<qsizetype>("anchor");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
    }

    // A failed comparison returns from this function only, so it has to stay the last call of the
    // slots that use it. Caret and anchor are compared separately because their order tells a
    // backward selection from a forward one; equal values mean that nothing is selected.
    static void CheckState() {
        QFETCH(QStringList, edits);
        QFETCH(QString, text);
        QFETCH(qsizetype, caret);
        QFETCH(qsizetype, anchor);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        TScript script;
        script.Run(edits);
        QCOMPARE(script.text.Text(), text);
        QCOMPARE(script.text.Caret(), caret);
        QCOMPARE(script.text.Anchor(), anchor);
        QCOMPARE(script.text.CanUndo(), canUndo);
        QCOMPARE(script.text.CanRedo(), canRedo);
    }

    // The typed parameters convert the plain literals of the rows. Streamed directly, a 4 would be
    // an int and not match its qsizetype column, which is why the tables below that do without
    // Row() spell out qsizetype(...).
    static void Row(const char* name, const QStringList& edits, const QString& text, qsizetype caret,
                    qsizetype anchor, bool canUndo, bool canRedo) {
        QTest::newRow(name) << edits << text << caret << anchor << canUndo << canRedo;
    }

private slots:
    // The text, the caret and the selection after edits, undo aside.
    void editing_data() {
        AddStateColumns();
        Row("set text: caret at the end, no selection, no history", {"type 1", "set 12,5"}, "12,5", 4, 4, false,
            false);
        Row("typing inserts at the caret", {"set 12,5", "move 2", "type 07"}, "1207,5", 4, 4, true, false);
        Row("typing replaces the selection", {"set 12,5", "select 0 2", "type 7"}, "7,5", 1, 1, true, false);
        // Anchor 4 and caret 1 select "2,5"; the 7 takes its place at 1, and the caret ends after
        // it at 2.
        Row("typing replaces a backward selection", {"set 12,5", "select 4 1", "type 7"}, "17", 2, 2, true, false);
        Row("extend keeps the anchor", {"set 12,5", "move 1", "extend 3"}, "12,5", 3, 1, false, false);
        Row("a caret move drops the selection", {"set 12,5", "select 0 2", "move 3"}, "12,5", 3, 3, false, false);
        Row("select all: the caret at the end", {"set 12,5", "move 1", "all"}, "12,5", 4, 0, false, false);
        // -7 becomes 0 for the anchor and 99 becomes 4, the length, for the caret.
        Row("positions out of the text are clamped", {"set 12,5", "select -7 99"}, "12,5", 4, 0, false, false);
        Row("backspace at the start does nothing", {"set 12", "move 0", "bs"}, "12", 0, 0, false, false);
        Row("delete at the end does nothing", {"set 12", "del"}, "12", 2, 2, false, false);
        Row("backspace removes the selection", {"set 12,5", "select 1 3", "bs"}, "15", 1, 1, true, false);
        // The caret stood at 4 after "set"; a removal takes it to the gap, here 1, even when the
        // removed range did not touch it.
        Row("remove in either order, caret where it was", {"set 12,5", "remove 3 1"}, "15", 1, 1, true, false);
        Row("remove clamps into the text", {"set 12,5", "remove 2 99"}, "12", 2, 2, true, false);
        Row("an empty insert without selection changes nothing", {"set 12", "paste "}, "12", 2, 2, false, false);
        Row("an empty insert removes the selection", {"set 12,5", "select 1 3", "paste "}, "15", 1, 1, true,
            false);
        // Unlike a real removal, an empty one leaves the caret at 2 and does not take it to 1.
        Row("an empty removal records nothing", {"set 12", "remove 1 1"}, "12", 2, 2, false, false);
        Row("cut without selection does nothing", {"set 12", "cut"}, "12", 2, 2, false, false);
        Row("the text typed into itself", {"set 12", "move 1", "self"}, "1122", 3, 3, true, false);
        Row("the text typed into itself over a selection", {"set 12,5", "select 1 3", "self"}, "112,55", 5, 5,
            true, false);
        // The text typed into itself counts as typing, so "12", its copy and "3" are one step, and
        // a single undo empties the field.
        Row("the text typed into itself joins the typing", {"type 12", "self", "type 3", "undo"}, "", 0, 0, false,
            true);

        // Surrogate pairs: "1" D83D DE00 "2", the pair at 1..3.
        const QString pair = u'1' + kPair + u'2';
        Row("move into a pair goes to its start", {"set " + pair, "move 2"}, pair, 1, 1, false, false);
        // The second pair stands at 4..6, so the anchor goes from 2 to 1 and the caret from 5 to
        // 4.
        Row("select into pairs takes their starts", {"set " + pair + kPair, "select 2 5"}, pair + kPair, 4, 1,
            false, false);
        Row("removing a pair's low half takes the pair", {"set " + pair, "remove 2 3"}, "12", 1, 1, true, false);
        // The end of a removal has to move up, from 2 to 3, where a caret put at 2 moves down to
        // 1. Rounded down like a caret, the range would be 1..1 and nothing would go.
        Row("removing a pair's high half takes the pair", {"set " + pair, "remove 1 2"}, "12", 1, 1, true, false);
        Row("backspace after a pair takes the pair", {"set " + pair, "move 3", "bs"}, "12", 1, 1, true, false);
        Row("delete before a pair takes the pair", {"set " + pair, "move 1", "del"}, "12", 1, 1, true, false);
        Row("undo puts the pair back whole", {"set " + pair, "move 3", "bs", "undo"}, pair, 3, 3, false, true);
    }
    void editing() { CheckState(); }

    // Which edits make one undo step, and where undo and redo leave the
    // caret and the selection.
    void history_data() {
        AddStateColumns();
        Row("a typed run is undone whole", {"type 12,5", "undo"}, "", 0, 0, false, true);
        Row("typing after a caret move is a new step", {"type 12", "move 0", "type -", "undo"}, "12", 0, 0, true,
            true);
        // The caret is already at 2, so the move changes no position, yet it must close the step;
        // a check for "nothing moved" that returned early would break this row.
        Row("a caret move to the same place ends the step", {"type 12", "move 2", "type 5", "undo"}, "12", 2, 2,
            true, true);
        Row("end step ends the step", {"type 12", "end", "type 5", "undo"}, "12", 2, 2, true, true);
        Row("a selection ends the step", {"type 12", "select 2 2", "type 5", "undo"}, "12", 2, 2, true, true);
        // The 5 replaces the selected "12", so undo brings back both the text and the selection,
        // anchor 0 and caret 2.
        Row("select all ends the step", {"type 12", "all", "type 5", "undo"}, "12", 2, 0, true, true);
        Row("backspace after typing is a new step", {"type 125", "bs", "undo"}, "125", 3, 3, true, true);
        Row("typing after backspace is a new step", {"set 12", "bs", "type 3", "undo"}, "1", 1, 1, true, true);
        Row("the step before the typing stays", {"set 12", "bs", "type 3", "undo", "undo"}, "12", 2, 2, false,
            true);
        Row("backspaces join one step", {"set 12,5", "bs", "bs", "bs", "undo"}, "12,5", 4, 4, false, true);
        Row("deletes join one step", {"set 12,5", "move 0", "del", "del", "del", "undo"}, "12,5", 0, 0, false,
            true);
        // Both edits are of the Deleting kind, so the kind alone cannot decide whether edits join:
        // "12,5" becomes "1,5" and then "15", and undo must stop at "1,5".
        Row("backspace then delete are two steps", {"set 12,5", "move 2", "bs", "del", "undo"}, "1,5", 1, 1, true,
            true);
        Row("delete then backspace are two steps", {"set 12,5", "move 2", "del", "bs", "undo"}, "125", 2, 2, true,
            true);
        // The first backspace leaves the caret at 3. The move to 2 separates it from the second
        // one, so undo returns to "12," and not to "12,5".
        Row("a backspace after a caret move is a new step", {"set 12,5", "bs", "move 2", "bs", "undo"}, "12,", 2,
            2, true, true);
        // The first "bs" takes the selected "," and the second the 2 before it. They must not
        // join, although both come from the same key.
        Row("removing a selection is a step of its own", {"set 12,5", "select 3 2", "bs", "bs", "undo"}, "125", 2,
            2, true, true);
        // The selection comes back with its direction, caret 2 and anchor 3, as it was made.
        Row("undo of a removed selection selects it again", {"set 12,5", "select 3 2", "bs", "bs", "undo", "undo"},
            "12,5", 2, 3, false, true);
        // Removing "12" and typing 7 and 8 is undone at once; a separate step for the removal
        // would leave ",5" after the undo.
        Row("the removed selection and the typing are one step",
            {"set 12,5", "select 0 2", "type 7", "type 8", "undo"}, "12,5", 2, 0, false, true);
        Row("undo of a cut selects again", {"set 12,5", "select 4 2", "cut", "undo"}, "12,5", 2, 4, false, true);
        Row("a paste is a step of its own", {"type 1", "paste 23", "type 4", "undo"}, "123", 3, 3, true, true);
        Row("typing after a paste is a new step", {"type 1", "paste 23", "type 4", "undo", "undo"}, "1", 1, 1,
            true, true);
        Row("pastes do not join", {"paste 1", "paste 2", "undo"}, "1", 1, 1, true, true);
        // Undo brings the selection back, but redo does not: it puts the caret behind the 7 with
        // nothing selected.
        Row("redo: the caret after the insertion, nothing selected",
            {"set 12,5", "select 0 2", "type 7", "undo", "redo"}, "7,5", 1, 1, true, false);
        Row("redo of a deletion: the caret where it was taken out",
            {"set 12,5", "move 1", "del", "del", "undo", "redo"}, "15", 1, 1, true, false);
        Row("redo after two undos puts back the older first", {"type 1", "end", "type 2", "undo", "undo", "redo"},
            "1", 1, 1, true, true);
        Row("typing after undo is a new step", {"type 12", "undo", "type 3", "undo"}, "", 0, 0, false, true);
        Row("a new edit drops the redo steps", {"type 1", "end", "type 2", "undo", "type 3"}, "13", 2, 2, true,
            false);
        // The undone 2 is gone for good, so the two undos take back the 3 and then the 1.
        Row("after the new edit undo goes back past it",
            {"type 1", "end", "type 2", "undo", "type 3", "undo", "undo"}, "", 0, 0, false, true);
        Row("undo with nothing to undo changes nothing", {"set 12", "move 1", "undo"}, "12", 1, 1, false, false);
        Row("redo with nothing to redo changes nothing", {"type 12", "redo"}, "12", 2, 2, true, false);
        // The undone "1" is still waiting for a redo when the text is set, so this checks that
        // SetText drops redo steps too.
        Row("set text forgets the history", {"type 1", "undo", "set 5"}, "5", 1, 1, false, false);
    }
    void history() { CheckState(); }

    // Whether the last edit of a row changed the text, as Revision() tells.
    void revision_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("changed");
        QTest::newRow("typing changes") << QStringList{"type 1", "type 2"} << true;
        QTest::newRow("a paste changes") << QStringList{"set 1", "paste 2"} << true;
        QTest::newRow("a removal changes") << QStringList{"set 12", "bs"} << true;
        QTest::newRow("undo changes") << QStringList{"type 1", "undo"} << true;
        QTest::newRow("redo changes") << QStringList{"type 1", "undo", "redo"} << true;
        QTest::newRow("set text changes") << QStringList{"set 1", "set 2"} << true;
        QTest::newRow("a caret move does not") << QStringList{"set 12", "move 1"} << false;
        QTest::newRow("a selection does not") << QStringList{"set 12", "all"} << false;
        QTest::newRow("an empty removal does not") << QStringList{"set 12", "remove 1 1"} << false;
        // The trailing space matters: it gives "paste" an empty argument.
        QTest::newRow("an empty insert does not") << QStringList{"set 12", "paste "} << false;
        QTest::newRow("undo with nothing to undo does not") << QStringList{"set 12", "undo"} << false;
        QTest::newRow("redo with nothing to redo does not") << QStringList{"type 1", "redo"} << false;
    }
    void revision() {
        QFETCH(QStringList, edits);
        QFETCH(bool, changed);
        TScript script;
        // Everything but the last edit runs first, so that changes made while preparing the row do
        // not count.
        script.Run(edits.mid(0, edits.size() - 1));
        const quint64 before = script.text.Revision();
        script.Run({edits.back()});
        // Asks only whether the counter differs, not by how much, so an edit may raise it by more
        // than one.
        QCOMPARE(script.text.Revision() != before, changed);
    }

    // Old steps go first once what the history holds beyond its latest step
    // passes the budget; the latest stays whatever its size.
    void budget_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<qsizetype>("historySize");
        QTest::addColumn<int>("undoable");
        QTest::addColumn<qsizetype>("sizeUndoneAll");
        // Spelled from the constant, so the rows at the limit follow it when it changes. The rows
        // with 60000 and 50000 do not.
        const QString budget = QString::number(kHistoryBudget);
        const QString over = QString::number(kHistoryBudget + 1);
        QTest::newRow("steps within the budget all stay")
            << QStringList{"fill 60000 a", "fill 40000 b", "type x"} << qsizetype(100001) << 3 << qsizetype(0);
        QTest::newRow("exactly the budget before the latest stays")
            << QStringList{"fill " + budget + " a", "type x"} << kHistoryBudget + 1 << 2 << qsizetype(0);
        // The steps hold 60000 inserted, 60000 removed, 50000 inserted and 1 typed. Without the
        // first, 110000 still precede the latest, so the removal goes as well and 50001 remain;
        // this needs a budget below 110000.
        QTest::newRow("the oldest step goes first")
            << QStringList{"fill 60000 a", "all", "bs", "fill 50000 b", "type x"} << qsizetype(50001) << 2
            << qsizetype(0);
        // 110000 characters precede the latest step, but the text itself is 110001 long, and up to
        // its length the history may grow past the budget.
        QTest::newRow("a text longer than the budget holds as much again")
            << QStringList{"fill 60000 a", "fill 50000 b", "type x"} << qsizetype(110001) << 3 << qsizetype(0);
        QTest::newRow("the latest stays even over the budget alone")
            << QStringList{"fill " + over + " a"} << kHistoryBudget + 1 << 1 << qsizetype(0);
        QTest::newRow("a huge paste stays undoable while the text holds it")
            << QStringList{"fill " + over + " a", "type x"} << kHistoryBudget + 2 << 2 << qsizetype(0);
        // After the removal the text is 1 character long and no longer raises the limit, so the
        // removed text is dropped. Undoing everything therefore leaves an empty field, not the old
        // digits.
        QTest::newRow("removed text counts too")
            << QStringList{"big " + over, "all", "bs", "type x"} << qsizetype(1) << 1 << qsizetype(0);
        // Four typed characters and two removed ones make 6, in two steps.
        QTest::newRow("a typed run counts each character")
            << QStringList{"type 12,5", "end", "bs", "bs"} << qsizetype(6) << 2 << qsizetype(0);
        // The undone "234" would add 3; typing 5 discards it, which leaves 1 + 1.
        QTest::newRow("dropped redo steps no longer count")
            << QStringList{"type 1", "paste 234", "undo", "type 5"} << qsizetype(2) << 2 << qsizetype(0);
        QTest::newRow("set text empties the history")
            << QStringList{"type 12", "set 3"} << qsizetype(0) << 0 << qsizetype(1);
    }
    void budget() {
        QFETCH(QStringList, edits);
        QFETCH(qsizetype, historySize);
        QFETCH(int, undoable);
        QFETCH(qsizetype, sizeUndoneAll);
        TScript script;
        script.Run(edits);
        QCOMPARE(script.text.HistorySize(), historySize);
        // Undo() returns false once nothing is left, so the loop counts the steps that survived.
        int undone = 0;
        while (script.text.Undo()) ++undone;
        QCOMPARE(undone, undoable);
        // Shows the text from before the oldest step kept; a step that should have been dropped
        // but was still undone would change its length.
        QCOMPARE(script.text.Text().size(), sizeUndoneAll);
    }

    // A long text is never copied by an edit: after each kind of edit it
    // shares its buffer with nothing (not the history, not a copied
    // selection), so the next edit changes it in place.
    void longText_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<qsizetype>("historySize");
        QTest::addColumn<qsizetype>("size");
        // 1000 separate one-character inserts in the middle of five million digits, which have to
        // end up as one step.
        QStringList typing{"big 5000000", "move 2500000"};
        for (int i = 0; i < 10; ++i) typing << "type " + QString(100, u'7');
        QTest::newRow("1000 characters typed are one step of 1000")
            << typing << qsizetype(1000) << qsizetype(5001000);
        // The history still counts 1000 here, since an undone step is kept for redo.
        QTest::newRow("undo of the typed run")
            << (QStringList(typing) << "undo") << qsizetype(1000) << qsizetype(5000000);
        QTest::newRow("redo of the typed run") << (QStringList(typing) << "undo"
                                                                       << "redo")
                                               << qsizetype(1000) << qsizetype(5001000);
        QTest::newRow("backspaces") << QStringList{"big 5000000", "move 10", "bs", "bs", "bs"} << qsizetype(3)
                                    << qsizetype(4999997);
        // Counts what was removed and what was put in: 5 + 3 = 8, and 5000000 - 5 + 3 = 4999998.
        QTest::newRow("a paste into a selection")
            << QStringList{"big 5000000", "select 5 10", "paste 3,3"} << qsizetype(8) << qsizetype(4999998);
        // A copy of the whole string would normally share its buffer. With the copy kept in
        // `copied`, the text passes only if SelectedText() made characters of its own.
        QTest::newRow("the whole text selected and copied")
            << QStringList{"big 5000000", "all", "copy"} << qsizetype(0) << qsizetype(5000000);
        // Inserting into an empty text could simply take over the pasted string and then share it
        // with the history.
        QTest::newRow("a paste into an empty text")
            << QStringList{"set ", "paste 12,5"} << qsizetype(4) << qsizetype(4);
        QTest::newRow("a paste into an empty text redone")
            << QStringList{"paste 12,5", "undo", "redo"} << qsizetype(4) << qsizetype(4);
        // The step goes on holding the five million characters for redo, so the restored text
        // needs a buffer of its own.
        QTest::newRow("the whole text removed and put back")
            << QStringList{"big 5000000", "all", "del", "undo"} << qsizetype(5000000) << qsizetype(5000000);
    }
    void longText() {
        QFETCH(QStringList, edits);
        QFETCH(qsizetype, historySize);
        QFETCH(qsizetype, size);
        TScript script;
        script.Run(edits);
        QCOMPARE(script.text.HistorySize(), historySize);
        QCOMPARE(script.text.Text().size(), size);
        // True only while no other QString refers to the buffer. Keeping Text() in a local copy
        // before this line would itself make the check fail.
        QVERIFY(script.text.Text().isDetached());
    }
};

// Runs without an application object, so no row may need a widget, a font or the clipboard.
QTEST_APPLESS_MAIN(EditedTextTest)
#include "edited_text_test.moc"
