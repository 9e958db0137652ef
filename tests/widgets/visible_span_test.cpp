// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The span of a long field text that is drawn around the caret, and how
// far the line that shows it is scrolled.
#include <QtTest>

#include "widgets/fields/visible_span.h"

// Checks the arithmetic that keeps a very long text cheap to draw, with plain strings and numbers
// and no widget. SpanAroundCaret() picks the stretch of text to draw from the caret and the
// previous start, SpanToLayOut() uses it only for texts over a limit, and LineScroll() turns a
// caret's pixel position into the scroll of the line. Both tables feed their rows to one call
// each. The literal starts in the span rows assume that kSpanLength is 400, so changing that
// constant means working them out again.
class VisibleSpanTest : public QObject {
    Q_OBJECT

private slots:
    void span_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("caret");
        QTest::addColumn<qsizetype>("previousStart");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("length");
        const QString digits(5000, '1');
        // A previous start of -1 stands for no earlier span.
        QTest::newRow("a short text is drawn whole")
            << QString(300, '1') << qsizetype(300) << qsizetype(-1) << qsizetype(0) << qsizetype(300);
        QTest::newRow("caret at the end: the text's end")
            << digits << qsizetype(5000) << qsizetype(-1) << qsizetype(4600) << kSpanLength;
        QTest::newRow("caret at the start: the text's start")
            << digits << qsizetype(0) << qsizetype(-1) << qsizetype(0) << kSpanLength;
        QTest::newRow("caret inside: centred on it")
            << digits << qsizetype(2500) << qsizetype(-1) << qsizetype(2300) << kSpanLength;
        // Centring would give 2200, so the expected 2300 shows that the previous start was kept.
        QTest::newRow("caret moved a little: the span stays")
            << digits << qsizetype(2400) << qsizetype(2300) << qsizetype(2300) << kSpanLength;
        // The caret is at 2690, only 10 units before the span's end at 2700, so the span is
        // centred again and starts at 2490.
        QTest::newRow("caret near the span's end: centred again")
            << digits << qsizetype(2300 + kSpanLength - 10) << qsizetype(2300)
            << qsizetype(2300 + kSpanLength / 2 - 10) << kSpanLength;
        QTest::newRow("caret before the span: centred again")
            << digits << qsizetype(1000) << qsizetype(2300) << qsizetype(800) << kSpanLength;
        // The previous start of 4600 lies beyond the 1200 units left, so the span falls back to
        // the last 400, from 800.
        QTest::newRow("text shortened under the span")
            << QString(1200, '1') << qsizetype(1200) << qsizetype(4600) << qsizetype(800) << kSpanLength;
        QTest::newRow("caret past the end counts as the end")
            << digits << qsizetype(9000) << qsizetype(-1) << qsizetype(4600) << kSpanLength;
        // U+1F600 is the pair D83D DE00: one starting at 2299 would be cut
        // by a span from 2300, and one at 2699 by its end.
        QString pairs = digits;
        // Two digits give way to the two units of the pair, so the other positions stay put. The
        // start moves back from 2300 to 2299 while the end stays at 2700, which makes the span one
        // unit longer.
        pairs.replace(2299, 2, QString::fromUtf16(u"\U0001F600"));
        QTest::newRow("a pair at the start is taken whole")
            << pairs << qsizetype(2500) << qsizetype(-1) << qsizetype(2299) << kSpanLength + 1;
        // Starting again from the digits removes the first pair, so only the span's end is tested
        // here.
        pairs = digits;
        pairs.replace(2699, 2, QString::fromUtf16(u"\U0001F600"));
        QTest::newRow("a pair at the end is taken whole")
            << pairs << qsizetype(2500) << qsizetype(-1) << qsizetype(2300) << kSpanLength + 1;
    }
    void span() {
        QFETCH(QString, text);
        QFETCH(qsizetype, caret);
        QFETCH(qsizetype, previousStart);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, length);
        const TSpan span = SpanAroundCaret(text, caret, previousStart);
        QCOMPARE(span.start, start);
        QCOMPARE(span.length, length);
    }

    // Up to kLongFieldText units a text is laid out whole, wherever the
    // caret stands.
    void shortTextsAreLaidOutWhole() {
        const QString text(kLongFieldText, '1');
        // The limit itself still counts as short; one unit more and the result must match
        // SpanAroundCaret().
        QCOMPARE(SpanToLayOut(text, 0, -1), (TSpan{0, kLongFieldText}));
        QCOMPARE(SpanToLayOut(text + '2', 0, -1), SpanAroundCaret(text + '2', 0, -1));
    }

    // A line 100 pixels wide over a text of 300.
    void scroll_data() {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("caretX");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("expected");
        QTest::newRow("a text that fits is not scrolled") << 40 << 90 << 100 << 0;
        QTest::newRow("a caret in view keeps the scroll") << 50 << 120 << 300 << 50;
        // Scrolled to 101, the line shows pixels 101 to 200, so the caret is on the last one: 200
        // - 100 + 1.
        QTest::newRow("a caret past the right edge: just in view") << 50 << 200 << 300 << 101;
        QTest::newRow("a caret before the left edge: at the edge") << 150 << 80 << 300 << 80;
        // The furthest scroll is 300 - 100 + 1 = 201, which leaves one pixel for a caret standing
        // after the text.
        QTest::newRow("the line never runs past the text's end") << 250 << 260 << 300 << 201;
        QTest::newRow("the caret at the end") << 0 << 299 << 300 << 200;
    }
    void scroll() {
        QFETCH(int, scroll);
        QFETCH(int, caretX);
        QFETCH(int, textWidth);
        QFETCH(int, expected);
        QCOMPARE(LineScroll(scroll, caretX, textWidth, 100), expected);
    }
};

// No application object is created, so code under test here must not come to need fonts, widgets
// or an event loop.
QTEST_APPLESS_MAIN(VisibleSpanTest)
#include "visible_span_test.moc"
