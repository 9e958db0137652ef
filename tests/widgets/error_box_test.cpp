// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box: every message readable whole, on the screen, and a huge one
// shown at once by its start and end (Ctrl+C, which copies all of it, is
// tested with the notice's in message_window_test).
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "widgets/windows/error_box.h"
#include "widgets/windows/failure_guard.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/modal_windows.h"

namespace {

// Follows the field's text in the message. The opening quote is added where the expected message
// is put together.
const QString kTail = "' is not a valid floating point value.";

// Raises a conversion failure for the text and hands the open box to `inside`.
bool FailWith(const QString& field, const std::function<void(TErrorBox*)>& inside) {
    // The lambdas below hold this by reference, so it has to outlive the call of OpenModal. 120
    // Cyrillic letters become 240 bytes here and must come back as 120 characters in the message.
    const QByteArray text = field.toUtf8();
    const Opener failure("a conversion failure", [&] {
        Guarded([&] { calc::ParseNumber(std::string(text.constData(), text.size())); })();
    });
    // A failed check inside `inside` returns from that function only, so the dialog is still
    // closed. If the window is not an error box, `inside` is not called, and the caller notices by
    // its unset flag.
    return OpenModal(failure, [&](QWidget* dialog) {
        auto* box = qobject_cast<TErrorBox*>(dialog);
        if (box) inside(box);
        dialog->close();
    });
}

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // MainWindow() already exists, because the main() at the end creates the program's windows
    // before the tests run. If this fails, Qt Test skips the test functions.
    void initTestCase() {
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    // A word wider than the box is broken inside; nothing is cut at the right.
    void longMessageIsWrappedWholeOnTheScreen_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("121 characters without a space") << QString(82, '1') + "x";
        QTest::newRow("spaces and one long word") << "1 2 3 " + QString(150, '7') + "z";
        QTest::newRow("Cyrillic") << QString(120, QChar(0x0416));
        // The breaks stay in the expected message as they are, "\r\n" included.
        QTest::newRow("line breaks") << "1\n2\r\n" + QString(100, '3');
    }
    void longMessageIsWrappedWholeOnTheScreen() {
        QFETCH(QString, field);
        const QString expected = "'" + field + kTail;
        // Set as the last step of the checks: a QVERIFY that fails in the lambda ends only the
        // lambda.
        bool checked = false;
        const bool opened = FailWith(field, [&](TErrorBox* box) {
            auto* message = box->findChild<TWrappedText*>("Message");
            QVERIFY(message);
            QCOMPARE(box->ShownText(), expected);
            // Measured at the width the label really has, so a word that was not broken shows up
            // as a wider result.
            const QSize laidOut = message->LaidOutSize(message->width());
            QVERIFY2(laidOut.width() <= message->width(), "a line is wider than the box");
            QVERIFY2(laidOut.height() <= message->height(), "lines are cut at the bottom");
            QVERIFY(message->height() >= 2 * message->fontMetrics().height());  // it did wrap
            QVERIFY(box->rect().contains(message->geometry()));
            // The frame, title bar included, has to fit into the screen without its task bars.
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(screen.contains(box->frameGeometry()), "the box leaves the screen");
            checked = true;
        });
        if (!opened) return;
        QVERIFY(checked);
    }

    void hugeMessageShowsItsStartAndEnd() {
        const QString field(1000000, '1');
        bool checked = false;
        const bool opened = FailWith(field, [&](TErrorBox* box) {
            QCOMPARE(box->Text(), "'" + field + kTail);
            const QString shown = box->ShownText();
            // The one extra character is the ellipsis, which stands for everything left out.
            QVERIFY(shown.size() <= kLongestShownMessage + 1);
            QVERIFY(shown.startsWith("'111"));
            QVERIFY(shown.endsWith("1" + kTail));
            QCOMPARE(shown.count(QChar(0x2026)), 1);
            QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
            checked = true;
        });
        if (!opened) return;
        QVERIFY(checked);
    }

    void shortenedMessageKeepsCharactersWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString pair = QString::fromUcs4(U"\U0001D11E");  // two UTF-16 units
        const QString full(kLongestShownMessage, 'a');
        QTest::newRow("at the limit") << full << full;
        // One character too many costs the middle one: 500 + 500 stay round the ellipsis. These
        // literals have to change with the limit.
        QTest::newRow("one over") << full + "b" << QString(500, 'a') + QChar(0x2026) + QString(499, 'a') + "b";
        const QString split = QString(499, 'a') + pair + QString(600, 'c');
        // The pair takes units 499 and 500, so a cut after 500 units would split it; the start
        // gives up the whole pair and keeps 499.
        QTest::newRow("pair at the cut") << split << QString(499, 'a') + QChar(0x2026) + QString(500, 'c');
    }
    void shortenedMessageKeepsCharactersWhole() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShortenedMessage(text), shown);
    }
};

// Unlike the text tests, these need the real application object and its windows.
VENTAR_UI_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
