// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the caret stops by character and by word, where Backspace deletes
// from, and which word a double click takes.
#include <QtTest>

#include "widgets/fields/text_boundaries.h"

namespace {

// Positions in these tests count UTF-16 units, not visible characters, so this one symbol moves
// the indices after it by two.
const QString kPair = QString::fromUtf16(u"\U0001F600");  // D83D DE00
const QString kCombiningStem = QString::fromUtf16(u"\U0001D165");  // a mark beyond the BMP: D834 DD65
// Three surrogate pairs and two joiners: 2 + 1 + 2 + 1 + 2 = 8 units that the character rows treat
// as one stop.
const QString kFamily = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");  // 8 units
const QString kFlag = QString::fromUtf16(u"\U0001F1F7\U0001F1FA");  // 4 units

// U+0301 combines with the character before it, so a letter followed by Marks(n) is a single
// cluster of n + 1 units, which lets a row build one of whatever length it needs.
QString Marks(qsizetype count) { return QString(count, QChar(0x0301)); }

// The text the word rows walk: indices 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16
//                                      1 2 , 5 _ + _ 3 . 7 e  -  9  _  _  a  b
const QString kFormula = QStringLiteral("12,5 + 3.7e-9  ab");

}  // namespace

// Qt Test runs each slot once for every row of the table that its _data namesake fills. The
// character and word tests share their columns, row writer and check, and differ only in the step
// they pass.
class TextBoundariesTest : public QObject {
    Q_OBJECT

private:
    // Stop() streams its values in exactly this order, and CheckStop() fetches them by these
    // names, so a change here has to be made in all three.
    static void AddStopColumns() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<qsizetype>("stop");
    }
    // Going through typed parameters turns the integer and string literals of the rows into
    // qsizetype and QString; a value streamed straight into a row must have exactly its column's
    // type.
    static void Stop(const char* name, const QString& text, qsizetype position, bool forward, qsizetype stop) {
        QTest::newRow(name) << text << position << forward << stop;
    }
    // QFETCH reads the row being run, so it works in a helper too. A failed QCOMPARE returns from
    // this function only, so a slot that did more after the call would carry on.
    static void CheckStop(TCaretStep step) {
        QFETCH(QString, text);
        QFETCH(qsizetype, position);
        QFETCH(bool, forward);
        QFETCH(qsizetype, stop);
        QCOMPARE(forward ? NextCaretStop(text, position, step) : PreviousCaretStop(text, position, step), stop);
    }

private slots:
    void characterStop_data() {
        AddStopColumns();
        // The pair takes units 1 and 2, which makes 2 the position between its halves and 3 the
        // one after it.
        const QString pair = u'1' + kPair + u'2';
        Stop("a letter forward", "12", 0, true, 1);
        Stop("a letter backward", "12", 2, false, 1);
        Stop("at the end forward stays", "12", 2, true, 2);
        Stop("at the start backward stays", "12", 0, false, 0);
        Stop("past the end counts as the end", "12", 9, false, 1);
        Stop("before the start counts as the start", "12", -3, true, 1);
        Stop("a surrogate pair forward whole", pair, 1, true, 3);
        Stop("a surrogate pair backward whole", pair, 3, false, 1);
        Stop("from a pair's middle forward to its end", pair, 2, true, 3);
        Stop("from a pair's middle backward to its start", pair, 2, false, 1);
        const QString marked = u'e' + QString::fromUtf16(u"\u0301\u0302\u0327") + u'x';
        Stop("a letter with three marks forward is one stop", marked, 0, true, 4);
        Stop("a letter with three marks backward is one stop", marked, 4, false, 0);
        Stop("an emoji sequence with joiners forward is one stop", u'1' + kFamily + u'2', 1, true, 9);
        Stop("an emoji sequence with joiners backward is one stop", u'1' + kFamily + u'2', 9, false, 1);
        // A flag is two regional indicators of two units each. Four indicators in a row have to be
        // paired off from the start, giving stops at 0, 4 and 8.
        Stop("a flag forward is one stop", kFlag + kFlag, 0, true, 4);
        Stop("a flag backward is one stop", kFlag + kFlag, 8, false, 4);

        // "e" and 1000 marks, then "x" at 1001.
        const QString flood = u'e' + Marks(1000) + u'x';
        // The cluster covers 0 to 1001, so it is walked in pieces of kBoundaryReach units. These
        // rows need two whole pieces to fit, that is 2 * kBoundaryReach no greater than 1001.
        Stop("a cluster longer than the reach: a piece forward", flood, 0, true, kBoundaryReach);
        Stop("the next piece forward", flood, kBoundaryReach, true, 2 * kBoundaryReach);
        // Only half a reach is left before the cluster ends, so the stop is its end at 1001 and
        // not a full piece further on.
        Stop("the last piece ends where the cluster does", flood, 1001 - kBoundaryReach / 2, true, 1001);
        Stop("a cluster longer than the reach: a piece backward", flood, 1001, false, 1001 - kBoundaryReach);
        Stop("the letter after the cluster backward", flood, 1002, false, 1001);
        // The pair of the mark U+1D165 stands across the end (start) of the
        // stretch: the piece stops short of it rather than between its halves.
        Stop("a pair at the stretch's end is not split",
             u'e' + Marks(kBoundaryReach - 2) + kCombiningStem + Marks(10), 0, true, kBoundaryReach - 1);
        // The pair takes units 1 and 2. A full piece back from 2 + kBoundaryReach would land on 2,
        // between the halves, so the stop is 3. The 300 marks must be enough to keep the starting
        // position inside the text.
        Stop("a pair at the stretch's start is not split", u'e' + kCombiningStem + Marks(300), 2 + kBoundaryReach,
             false, 3);
    }
    void characterStop() { CheckStop(TCaretStep::Character); }

    void wordStop_data() {
        AddStopColumns();
        // Going forward, a step passes one run of word characters or of separators and then the
        // spaces after it, so it ends where the next run starts or at the end of the text.
        Stop("forward over digits to a separator", kFormula, 0, true, 2);
        Stop("forward over a separator", kFormula, 2, true, 3);
        Stop("forward over a word and the space after it", kFormula, 3, true, 5);
        Stop("forward from a space over the spaces", kFormula, 4, true, 5);
        Stop("forward over a separator and the space after it", kFormula, 5, true, 7);
        // The "e" counts as a word character but "." and "-" do not, so 3.7e-9 is walked as 3, .,
        // 7e, - and 9.
        Stop("forward over a letter inside a number", kFormula, 9, true, 11);
        Stop("forward over a run of spaces to the next word", kFormula, 12, true, 15);
        Stop("forward over the last word to the end", kFormula, 15, true, 17);
        Stop("forward at the end stays", kFormula, 17, true, 17);
        Stop("forward over a run of separators", "a,.;b", 1, true, 4);
        // The 31 separators take units 1 to 31 and "b" is at 32; a character not counted as a
        // separator would end the run early and fail the row.
        Stop("every word separator in one run", QStringLiteral("a.,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\b"), 1, true,
             32);
        Stop("tabs and no-break spaces are spaces", QString::fromUtf16(u"ab\t\u00A0cd"), 0, true, 4);
        Stop("an underscore and Cyrillic belong to the word", QString::fromUtf16(u"Ом_1 ток"), 0, true, 5);
        Stop("forward over a word with a surrogate pair", u'x' + kPair + QString("y z"), 0, true, 5);
        Stop("backward over the last word", kFormula, 17, false, 15);
        // Backward the order is reversed: spaces first, then the run before them. From 15 it
        // passes the spaces at 14 and 13 and the 9 at 12.
        Stop("backward over a run of spaces and a word", kFormula, 15, false, 12);
        Stop("backward over a separator", kFormula, 12, false, 11);
        Stop("backward over a letter inside a number", kFormula, 11, false, 9);
        Stop("backward over a space and a separator", kFormula, 7, false, 5);
        Stop("backward over a space and a word", kFormula, 5, false, 3);
        Stop("backward over digits to the start", kFormula, 2, false, 0);
        Stop("backward at the start stays", kFormula, 0, false, 0);
        Stop("backward over a run of separators", "a,.;b", 4, false, 1);
        Stop("backward over leading spaces to the start", "  ab", 2, false, 0);
    }
    void wordStop() { CheckStop(TCaretStep::Word); }

    void previousCodePoint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("result");
        QTest::newRow("one back") << QString("12") << qsizetype(2) << qsizetype(1);
        QTest::newRow("a surrogate pair whole") << u'1' + kPair << qsizetype(3) << qsizetype(1);
        // Unlike a character step, which takes a letter and its marks together, this goes back by
        // one code point, so the letter stays when its mark is deleted.
        QTest::newRow("a mark alone, not its letter")
            << QString::fromUtf16(u"e\u0301") << qsizetype(2) << qsizetype(1);
        // The unit before DE00 is "1", not a high surrogate, so there is no pair to complete and
        // the step is one unit.
        QTest::newRow("a lone low surrogate alone")
            << QString::fromUtf16(u"1\xDE00") << qsizetype(2) << qsizetype(1);
        QTest::newRow("from a pair's middle to its start") << u'1' + kPair << qsizetype(2) << qsizetype(1);
        QTest::newRow("at the start stays") << QString("12") << qsizetype(0) << qsizetype(0);
        QTest::newRow("past the end counts as the end") << QString("12") << qsizetype(9) << qsizetype(1);
    }
    void previousCodePoint() {
        QFETCH(QString, text);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, result);
        QCOMPARE(PreviousCodePoint(text, position), result);
    }

    void wordAt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("end");
        // As in Stop(), the typed parameters give the literals the types of the columns.
        const auto row = [](const char* name, const QString& text, qsizetype position, qsizetype start,
                            qsizetype end) { QTest::newRow(name) << text << position << start << end; };
        row("at a word's start", kFormula, 0, 0, 2);
        row("inside a word", kFormula, 1, 0, 2);
        // A position lies between two characters, and the one after it decides: at 2 that is the
        // comma, not the 2 before it.
        row("just after a word: the separator after it", kFormula, 2, 2, 3);
        row("a separator alone, not the space after it", kFormula, 5, 5, 6);
        row("a run of separators", "a,.;b", 2, 1, 4);
        // With a space or nothing after the position, the range runs from the previous word stop
        // to the position. Here that is 3 to 4, and for position 14 it is 12 to 14, leaving out
        // the second space.
        row("a space after a word: the word", kFormula, 4, 3, 4);
        row("inside a run of spaces: the word and the spaces to the position", kFormula, 14, 12, 14);
        row("at the end: the last word", kFormula, 17, 15, 17);
        row("leading spaces up to the position", "  ab", 1, 0, 1);
        row("at the start before spaces: nothing", "  ab", 0, 0, 0);
        row("a word with a surrogate pair whole", u'x' + kPair + QString("y z"), 1, 0, 4);
        row("a Cyrillic word", QString::fromUtf16(u"ток 5"), 1, 0, 3);
        row("an empty text", QString(), 0, 0, 0);
        row("past the end counts as the end", "ab", 9, 0, 2);
    }
    void wordAt() {
        QFETCH(QString, text);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, end);
        const TTextRange word = WordAt(text, position);
        // The end is exclusive: 0 and 2 stand for the units 0 and 1, and equal values for an empty
        // range.
        QCOMPARE(word.start, start);
        QCOMPARE(word.end, end);
    }
};

// No application object is created, which is enough for functions that work on strings alone; a
// test here that used widgets, fonts or the clipboard would need another main macro.
QTEST_APPLESS_MAIN(TextBoundariesTest)
#include "text_boundaries_test.moc"
