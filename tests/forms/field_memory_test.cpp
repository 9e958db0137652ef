// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasting and clearing a huge text again and again must not keep eating
// memory through the fields' undo history.
#include <QClipboard>
#include <QGuiApplication>
#include <malloc.h>

#include "widgets/fields/text_field.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/window_test_support.h"

namespace {

// Bytes the program holds from the heap now, mapped blocks included.
double HeapInUse() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

}  // namespace

class FieldMemoryTest : public QObject {
    Q_OBJECT

    void PasteAndClear(TTextField* field) {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text().size(), 1000000);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QString());
    }

private slots:
    void initTestCase() {
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    void tenHugePastesCostNoMoreThanOne() {
        auto* field = MainWindow()->findChild<TTextField*>("Edit1");
        QTest::mouseClick(field, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(QString(1000000, '7'));
        PasteAndClear(field);
        const double afterOne = HeapInUse();
        for (int i = 1; i < 10; ++i) PasteAndClear(field);
        const double afterTen = HeapInUse();
        qInfo("heap after one cycle %.1f MB, after ten %.1f MB", afterOne / 1e6, afterTen / 1e6);
        QVERIFY(afterTen <= 1.5 * afterOne);
    }

    // Ordinary typing keeps its undo.
    void typingCanStillBeUndone() {
        auto* field = MainWindow()->findChild<TTextField*>("Edit2");
        QTest::mouseClick(field, Qt::LeftButton);
        TypeText(field, "12,5");
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(field->text().size() < 4);
        QVERIFY(field->text() == QString("12,") || field->text().isEmpty());
    }

    // A huge paste keeps the caret and what was typed before it, and can
    // be taken back.
    void hugePasteKeepsCaretAndText() {
        auto* field = MainWindow()->findChild<TTextField*>("Edit3");
        QTest::mouseClick(field, Qt::LeftButton);
        TypeText(field, "ab");
        QGuiApplication::clipboard()->setText(QString(200000, '5'));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString(200000, '5') + "ab");
        QCOMPARE(field->cursorPosition(), 200000);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("ab"));
        QCOMPARE(field->cursorPosition(), 0);
    }
};

VENTAR_UI_TEST_MAIN(FieldMemoryTest)
#include "field_memory_test.moc"
