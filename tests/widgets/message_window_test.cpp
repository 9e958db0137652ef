// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the notice and the error box share, driven through the ways the
// program opens them: Ctrl+C copies the whole message as seven lines and
// leaves the window open; Ctrl with other modifiers copies nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include "widgets/windows/error_box.h"
#include "widgets/windows/failure_guard.h"
#include "widgets/windows/notice.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/modal_windows.h"

namespace {

// The clipboard text of a message box: seven lines, each ended by CR LF.
QString SevenLines(const QString& message) {
    const QString divider(27, '-');
    const QStringList lines{divider, "Вентар", divider, message, divider, "OK   ", divider};
    return lines.join("\r\n") + "\r\n";
}

const QString kUntouched = "what the clipboard held before";

}  // namespace

class MessageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    void ctrlCCopiesTheWholeMessageAndNothingElseDoes_data() {
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<bool>("onButton");
        const QString tail = "' is not a valid floating point value";
        QTest::newRow("notice, plain, keys on the OK button") << false << "Выберите формулу для расчета!"
                                                              << "Выберите формулу для расчета!" << true;
        QTest::newRow("notice, two lines, keys on the window") << false << "Первая строка\nвторая строка"
                                                               << "Первая строка\nвторая строка" << false;
        QTest::newRow("notice, '&' kept in the message, keys on the OK button") << false << "R && U & I"
                                                                                << "R && U & I" << true;
        QTest::newRow("error box, plain, keys on the window") << true << "Floating point division by zero"
                                                              << "Floating point division by zero." << false;
        QTest::newRow("error box, two lines and '&', keys on the OK button")
            << true << "'1\r\n2 & 3" + tail << "'1\r\n2 & 3" + tail + "." << true;
        const QString huge(5000, '8');
        QTest::newRow("error box, shortened on screen, copied whole")
            << true << "'" + huge + tail << "'" + huge + tail + "." << false;
    }
    void ctrlCCopiesTheWholeMessageAndNothingElseDoes() {
        QFETCH(bool, errorBox);
        QFETCH(QString, message);
        QFETCH(QString, copied);
        QFETCH(bool, onButton);
        QGuiApplication::clipboard()->setText(kUntouched);
        QString afterShift, afterAlt, afterCtrlC;
        bool openAfterKeys = false, checked = false;
        qsizetype shownLength = -1;
        const Opener showing(errorBox ? "the error box" : "the notice", [&] {
            if (errorBox) {
                const QByteArray bytes = message.toUtf8();
                Guarded([&] { throw calc::Exception(std::string(bytes.constData(), bytes.size())); })();
            } else {
                ShowNotice(message);
            }
        });
        const bool opened = OpenModal(showing, [&](QWidget* dialog) {
            // Keys reach a window's shortcuts once it is the active window,
            // as it is when a user presses them; shown is not yet enough.
            // qWaitForWindowActive() would not do: a transient window counts
            // as active while its owner still has the focus.
            if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) return;
            QWidget* target = onButton ? FindControl<QPushButton>(dialog, "OK") : dialog;
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            afterShift = QGuiApplication::clipboard()->text();
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
            afterAlt = QGuiApplication::clipboard()->text();
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
            afterCtrlC = QGuiApplication::clipboard()->text();
            openAfterKeys = dialog->isVisible();
            if (auto* box = qobject_cast<TErrorBox*>(dialog)) shownLength = box->ShownText().size();
            checked = true;
            dialog->close();
        });
        if (!opened) return;
        QVERIFY(checked);
        QCOMPARE(afterShift, kUntouched);
        QCOMPARE(afterAlt, kUntouched);
        QCOMPARE(afterCtrlC, SevenLines(copied));
        QVERIFY(openAfterKeys);
        // The huge message is copied whole although the box shows less.
        if (errorBox && copied.size() > kLongestShownMessage) QVERIFY(shownLength < copied.size());
    }
};

VENTAR_UI_TEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
