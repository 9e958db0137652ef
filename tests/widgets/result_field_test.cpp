// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole value beside a result field: when it is told, and how the
// tooltip reads it, as plain text on one unbroken line.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "widgets/fields/text_field.h"
#include "widgets/fields/result_field.h"

namespace {

// The lines of `html` as a tooltip label lays it out: the label lets the
// document choose its own width (QTextDocument::adjustSize()), narrower than
// a short line; `width`, when given, narrows it further.
QStringList LaidOutLines(const QString& html, qreal width = -1) {
    QTextDocument document;
    document.setHtml(html);
    document.adjustSize();
    if (width > 0) document.setTextWidth(width);
    document.documentLayout()->documentSize();  // lays it out
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        }
    }
    return lines;
}

}  // namespace

class ResultFieldTest : public QObject {
    Q_OBJECT

private slots:
    // Told where the field would hide a part, by the width the text needs:
    // its advance rounded up and the caret's pixel.
    void toldWhereNotShownWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spare");  // pixels beyond what the text needs
        QTest::addColumn<bool>("told");
        QTest::newRow("a short result with room") << "3" << 40 << false;
        QTest::newRow("fitting to the pixel") << "1.71428571428571" << 0 << false;
        QTest::newRow("one pixel short") << "1.71428571428571" << -1 << true;
        QTest::newRow("far too long") << "3.33333333333333E199" << -60 << true;
        QTest::newRow("empty") << "" << 0 << false;
        // Marks that take no room of their own: more characters than the line
        // has pixels are told without measuring.
        QTest::newRow("more characters than pixels") << "e" + QString(300, QChar(0x0301)) << 0 << true;
    }
    void toldWhereNotShownWhole() {
        QFETCH(QString, text);
        QFETCH(int, spare);
        QFETCH(bool, told);
        const QFont font;
        const int needed = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
        const bool showsAll = ShowsWhole(text, font, needed + spare);
        QCOMPARE(!showsAll, told);
        QCOMPARE(WholeValueTold(text, showsAll), told ? text : QString());
    }

    // QToolTip shows rich text when the text looks like it; the value reads
    // as written, on one line, however narrow the label would make it.
    void toolTipOnOneUnbrokenLine_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("a number") << "1.71428571428571";
        QTest::newRow("an exponent") << "3.33333333333333E199";
        QTest::newRow("negative") << "-0.5";
        QTest::newRow("spaces kept") << "1  2   3";
        QTest::newRow("markup stays text") << "<b>1</b>";
        QTest::newRow("an entity stays text") << "&amp;";
        QTest::newRow("a line break of markup") << "1<br>2";
        QTest::newRow("quotes") << "\"1\" '2'";
    }
    void toolTipOnOneUnbrokenLine() {
        QFETCH(QString, value);
        const QString html = ToolTipText(value);
        QVERIFY(Qt::mightBeRichText(html));
        QCOMPARE(LaidOutLines(html), QStringList{value});
        QCOMPARE(LaidOutLines(html, 5), QStringList{value});
    }

    // A line wider than any screen is cut, whole characters kept.
    void longToolTipCut() {
        const QString digits(3 * kLongestToolTip, u'7');
        QCOMPARE(LaidOutLines(ToolTipText(digits)), QStringList{digits.left(kLongestToolTip)});
        const QString pairs = QString(kLongestToolTip - 1, u'1') + QString::fromUtf8("𝟙𝟙");
        QCOMPARE(LaidOutLines(ToolTipText(pairs)), QStringList{pairs.left(kLongestToolTip - 1)});
    }

    // Written into a field too narrow for it, the value is told whole.
    void writtenValueTold_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("a number") << "4.89361702127660";
        QTest::newRow("markup stays text") << "<b>1</b>";
        QTest::newRow("an entity stays text") << "1&amp;2";
        QTest::newRow("a line break of markup") << "1<br>2";
        QTest::newRow("spaces kept") << "1  2   3";
    }
    void writtenValueTold() {
        QFETCH(QString, value);
        TTextField field;
        field.resize(30, 21);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        WriteResult(&field, value);
        QCOMPARE(field.text(), value);
        QCOMPARE(field.cursorPosition(), 0);
        QCOMPARE(field.size(), QSize(30, 21));
        QHelpEvent help(QEvent::ToolTip, field.rect().center(), field.mapToGlobal(field.rect().center()));
        QApplication::sendEvent(&field, &help);
        QVERIFY(QToolTip::isVisible());
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        QToolTip::hideText();
        QCOMPARE(shown.toPlainText(), value);
        QCOMPARE(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Description), value);
    }
};

QTEST_MAIN(ResultFieldTest)
#include "result_field_test.moc"
