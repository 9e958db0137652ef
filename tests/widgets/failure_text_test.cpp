// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box's text for a failure's message: a period is appended when
// the message's last byte lies above "." and never otherwise.
#include <QByteArray>
#include <QString>
#include <QtTest>
#include <string_view>

#include "widgets/windows/failure.h"

// Checks how a failure's text ends, from a table of raw message bytes and the text wanted for
// them. The slot hands the bytes to FailureText with their length and compares the result. The
// rows stand on both sides of the boundary, 45 for '-', 46 for '.' and 47 for '/', then cover
// non-ASCII, empty and NUL-holding messages.
class FailureTextTest : public QObject {
    Q_OBJECT

private slots:
    void periodAfterBytesAboveThePeriodOnly_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a sentence ending in a letter gets its period")
            << QByteArray("Floating point division by zero") << "Floating point division by zero.";
        QTest::newRow("a quoted field ends the sentence, which still gets its period")
            << QByteArray("'abc' is not a valid floating point value")
            << "'abc' is not a valid floating point value.";
        QTest::newRow("a period already there is not doubled") << QByteArray("Done.") << "Done.";
        QTest::newRow("'-', the byte just below '.', is kept as the end") << QByteArray("a-") << "a-";
        QTest::newRow("'/', the byte just above '.', takes a period") << QByteArray("a/") << "a/.";
        QTest::newRow("'!' lies below '.' and ends the text") << QByteArray("Stop!") << "Stop!";
        QTest::newRow("')' lies below '.' and ends the text") << QByteArray("(x)") << "(x)";
        QTest::newRow("a trailing space lies below '.' and ends the text") << QByteArray("a ") << "a ";
        QTest::newRow("'?' lies above '.' and takes a period") << QByteArray("Why?") << "Why?.";
        QTest::newRow("a digit lies above '.' and takes a period") << QByteArray("1") << "1.";
        // The last letter ends in byte 0xB0, which is 176 unsigned but -80 as a signed char, so
        // the period appears only if bytes are compared as unsigned.
        QTest::newRow("a Cyrillic letter's last UTF-8 byte lies above '.'") << QByteArray("Ошибка") << "Ошибка.";
        QTest::newRow("an empty message stays empty") << QByteArray("") << "";
        // The length 3 is given because QByteArray would otherwise stop at the NUL and hold just
        // "a"; the wanted text has four bytes, with the period after the b.
        QTest::newRow("a NUL inside the message keeps the bytes after it")
            << QByteArray("a\0b", 3) << QString::fromUtf8("a\0b.", 4);
    }
    void periodAfterBytesAboveThePeriodOnly() {
        QFETCH(QByteArray, message);
        QFETCH(QString, shown);
        QCOMPARE(FailureText(std::string_view(message.constData(), message.size())), shown);
    }
};

QTEST_APPLESS_MAIN(FailureTextTest)
#include "failure_text_test.moc"
