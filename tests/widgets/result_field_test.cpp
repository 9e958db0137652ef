// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// WriteResult(): the whole value beside the field, as plain text.
#include <QAccessible>
#include <QLineEdit>
#include <QTextDocument>
#include <QtTest>

#include "widgets/result_field.h"

class ResultFieldTest : public QObject {
    Q_OBJECT

private slots:
    void toolTipReadsAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("a number") << "4.89361702127660";
        QTest::newRow("markup stays text") << "<b>1</b>";
        QTest::newRow("an entity stays text") << "1&amp;2";
        QTest::newRow("a line break of markup") << "1<br>2";
        QTest::newRow("spaces kept") << "1  2   3";
    }
    void toolTipReadsAsWritten() {
        QFETCH(QString, value);
        QLineEdit field;
        field.resize(73, 21);
        WriteResult(&field, value);
        QCOMPARE(field.text(), value);
        QCOMPARE(field.cursorPosition(), 0);
        QCOMPARE(field.size(), QSize(73, 21));
        // QToolTip shows rich text when the text looks like it.
        QVERIFY(Qt::mightBeRichText(field.toolTip()));
        QTextDocument shown;
        shown.setHtml(field.toolTip());
        QCOMPARE(shown.toPlainText(), value);
        QCOMPARE(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Description), value);
    }
};

QTEST_MAIN(ResultFieldTest)
#include "result_field_test.moc"
