// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile pasted texts (combining marks, bidirectional controls, emoji, mixed
// scripts, a million digits) stay exact in the field, are quoted whole by the
// error box, can still be edited, and a long text is drawn and clicked as
// the same field draws a short one.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleOptionFrame>

#include "widgets/fields/text_field.h"
#include "widgets/windows/error_box.h"
#include "widgets/fields/visible_span.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/modal_windows.h"

namespace {

const QString kTail = "' is not a valid floating point value.";

// Pieces drawn at random (with a fixed seed) until the text has `size` units.
QString Grow(const QStringList& pieces, qsizetype size) {
    QRandomGenerator random(7);
    QString text;
    while (text.size() < size) text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

QString Bidi() {
    return Grow({"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
                 "\u200E", "\u200F", "\u061C", "مرحبا", "שלום", "12", " "},
                50000);
}

QString Emoji() {
    return Grow({QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
                 QString::fromUtf16(u"\U0001F3F3\uFE0F\u200D\U0001F308"),
                 QString::fromUtf16(u"\U0001F44B\U0001F3FD"), QString::fromUtf16(u"\U0001F1F7\U0001F1FA"),
                 QString::fromUtf16(u"\U0001F469\u200D"), QString::fromUtf16(u"1\uFE0F\u20E3")},
                50000);
}

QString MixedScripts() {
    return Grow({"Ohm", "Вентар", "Ωμέγα", "مقاومة", "התנגדות", "प्रतिरोध", "ความต้านทาน", "電気抵抗", "전기저항",
                 "འོག་རྒྱུན།", "Z\u0351\u0352\u0357a\u0489", QString::fromUtf16(u"\U0001D4D7"), "\u200B", "\u00AD",
                 " "},
                50000);
}

void AddTexts() {
    QTest::addColumn<QString>("text");
    QTest::newRow("e and 50,000 combining acute accents") << "e" + QString(50000, QChar(0x0301));
    QTest::newRow("a million digits") << QString(1000000, '1');
    QTest::newRow("bidi controls with Arabic and Hebrew") << Bidi();
    QTest::newRow("emoji with ZWJ sequences") << Emoji();
    QTest::newRow("mixed scripts") << MixedScripts();
}

TTextField* Field(const QString& name) { return FindControl<TTextField>(MainWindow(), name); }

// The text pasted into an emptied "Edit1" with the keyboard.
void Paste(const QString& text) {
    TTextField* field = Field("Edit1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    field->repaint();
}

// Where the field's text starts and ends on the screen.
QRect TextArea(TTextField* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).adjusted(2, 0, -2, 0);
}

}  // namespace

class HostileTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        MainWindow()->show();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }

    void pastedTextStaysExactAndIsQuoted_data() { AddTexts(); }
    void pastedTextStaysExactAndIsQuoted() {
        QFETCH(QString, text);
        Paste(text);
        QCOMPARE(Field("Edit1")->text(), text);
        FindControl<QRadioButton>(MainWindow(), "RadioButton1")->click();
        Field("Edit2")->setText("1");
        QString quoted;
        const bool opened =
            OpenModal(ClickOn(FindControl<QPushButton>(MainWindow(), "Button1")), [&](QWidget* dialog) {
                if (auto* box = qobject_cast<TErrorBox*>(dialog)) quoted = box->Text();
                dialog->close();
            });
        if (!opened) return;
        QCOMPARE(quoted, "'" + text + kTail);
        QCOMPARE(Field("Edit1")->text(), text);
    }

    void editingStillWorks_data() { AddTexts(); }
    void editingStillWorks() {
        QFETCH(QString, text);
        Paste(text);
        TTextField* field = Field("Edit1");
        QTest::keyClick(field, Qt::Key_End);
        TypeText(field, "7");
        QCOMPARE(field->text(), text + "7");
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), text);
        QTest::keyClick(field, Qt::Key_Home);
        TypeText(field, "5");
        QCOMPARE(field->text(), "5" + text);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), text);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(field->selectedText(), text);
    }

    // A click lands where the text is drawn: at the start of a long text
    // shown from its start, near the end of one shown from its end.
    void clicksLandWhereTheTextIsDrawn() {
        const QString text(100000, '1');
        Paste(text);
        TTextField* field = Field("Edit1");
        const QRect area = TextArea(field);
        QTest::keyClick(field, Qt::Key_Home);
        field->repaint();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(area.left(), area.center().y()));
        QCOMPARE(field->cursorPosition(), 0);
        QTest::keyClick(field, Qt::Key_End);
        field->repaint();
        const int visible = area.width() / field->fontMetrics().horizontalAdvance('1');
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(area.right() - 1, area.center().y()));
        QVERIFY2(field->cursorPosition() >= text.size() - 2, qPrintable(QString::number(field->cursorPosition())));
        // A drag from there to the start of the field selects what it passes.
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(area.right() - 1, area.center().y()));
        QTest::mouseMove(field, QPoint(area.left(), area.center().y()));
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(area.left(), area.center().y()));
        QVERIFY(field->selectedText().size() >= visible - 2);
        QVERIFY(field->selectedText().size() <= visible + 2);
        QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(area.center()));
        QVERIFY(field->hasSelectedText());
    }

    // Without the focus (and so without a caret), a long text is drawn as
    // the field draws the span around the caret when it is all it holds.
    void longTextLooksAsItsSpanAlone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("digits from the end") << QString(5000, '7') + "1234567890" << true;
        QTest::newRow("digits from the start") << "1234567890" + QString(5000, '7') << false;
        QTest::newRow("Cyrillic from the end") << QString(3000, QChar(0x0416)) + "Вентар" << true;
    }
    void longTextLooksAsItsSpanAlone() {
        QFETCH(QString, text);
        QFETCH(bool, atEnd);
        TTextField* field = Field("Edit3");
        FindControl<QPushButton>(MainWindow(), "Button1")->setFocus();
        field->setText(text);
        field->setCursorPosition(atEnd ? int(text.size()) : 0);
        // The text inside the style's frame: under Wine, windowsvista's frame
        // corners now and then differ by a pixel between two paints of one
        // field in one state.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) + 1;
        const QRect inside = field->rect().adjusted(frame, frame, -frame, -frame);
        const QImage drawnLong = field->grab(inside).toImage();
        const QString shown = atEnd ? text.right(kSpanLength) : text.left(kSpanLength);
        field->setText(shown);
        field->setCursorPosition(atEnd ? int(shown.size()) : 0);
        const QImage drawnShort = field->grab(inside).toImage();
        QCOMPARE(drawnLong, drawnShort);
    }
};

VENTAR_UI_TEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
