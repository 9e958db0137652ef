// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user learns of a result longer than its field, by the tooltip and
// through QAccessible as a screen reader asks, as calculated and as typed
// over; and the superscript labels,
// which a screen reader must not meet beside the options that say them.
#include <QAccessible>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>

#include "widgets/fields/text_field.h"
#include "forms/main_window.h"
#include "support/fresh_main_window_test.h"
#include "widgets/look/designed_properties.h"

class WholeResultTest : public FreshMainWindowTest {
    Q_OBJECT

    static QAccessibleInterface* Accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    void Fill(const QString& field, const QString& text) { Type(Find<TTextField>(field), text); }
    // The tooltip as the user reads it, shown by a real help event over the
    // field; nothing where none shows.
    static QString ShownToolTip(QWidget* field) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, field->rect().center(), field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &help);
        if (!QToolTip::isVisible()) return QString();
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        QToolTip::hideText();
        return shown.toPlainText();
    }

private slots:
    void wholeValueBesideTheField_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("told");
        QTest::newRow("I = U/R, 1/3: not three hundred billion")
            << 0 << "RadioButton1" << QStringList{"Edit1", "Edit2"} << QStringList{"1", "3"} << "Button1"
            << "Edit4"
            << "0.333333333333333" << true;
        QTest::newRow("I = U/R, negative and tiny")
            << 0 << "RadioButton1" << QStringList{"Edit1", "Edit2"} << QStringList{"-1", "7E-9"} << "Button1"
            << "Edit4"
            << "-142857142.857143" << true;
        QTest::newRow("I = U/R, fifteen digits in a field for ten")
            << 0 << "RadioButton1" << QStringList{"Edit1", "Edit2"} << QStringList{"230", "47"} << "Button1"
            << "Edit4"
            << "4.8936170212766" << true;
        QTest::newRow("U = IR, negative") << 1 << "RadioButton4" << QStringList{"Edit5", "Edit6"}
                                          << QStringList{"-1", "0.333333333333333"} << "Button2"
                                          << "Edit8"
                                          << "-0.333333333333333" << true;
        QTest::newRow("R = U/I, short: shown whole, nothing more told")
            << 2 << "RadioButton8" << QStringList{"Edit9", "Edit10"} << QStringList{"6", "2"} << "Button3"
            << "Edit12"
            << "3" << false;
        QTest::newRow("P = RI², with an exponent")
            << 3 << "RadioButton12" << QStringList{"Edit15", "Edit14"} << QStringList{"3", "1E150"} << "Button4"
            << "Edit16"
            << "3E300" << false;
        QTest::newRow("P = RI², a long exponent") << 3 << "RadioButton12" << QStringList{"Edit15", "Edit14"}
                                                  << QStringList{"0.333333333333333", "1E100"} << "Button4"
                                                  << "Edit16"
                                                  << "3.33333333333333E199" << true;
    }
    void wholeValueBesideTheField() {
        QFETCH(int, page);
        QFETCH(QString, option);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, value);
        QFETCH(bool, told);
        Find<QTabWidget>("PageControl2")->setCurrentIndex(page);
        QTest::mouseClick(Find<QRadioButton>(option), Qt::LeftButton);
        for (int i = 0; i < fields.size(); ++i) Fill(fields[i], texts[i]);
        auto* field = Find<TTextField>(result);
        const QSize designed = field->size();
        // Text typed into the result field first leaves its caret at the end.
        Fill(result, "typed by the user");
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(field->text(), value);
        QCOMPARE(field->size(), designed);
        // A long value shows its start, as a freshly filled field does: its
        // first character at the left edge of the text area.
        QCOMPARE(field->cursorPosition(), 0);
        QStyleOptionFrame frame;
        frame.initFrom(field);
        const QRect area = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caret.center().x() <= area.left() + 4, qPrintable(QString::number(caret.center().x())));
        const QString whole = told ? value : QString();
        QCOMPARE(ShownToolTip(field), whole);
        QCOMPARE(Accessible(field)->text(QAccessible::Description), whole);
        QCOMPARE(Accessible(field)->text(QAccessible::Value), value);
    }

    // What the user types into a result field is told as the field holds
    // it, keys pressed at its end: 12 V over 7 Ом first gave
    // "1.71428571428571".
    void toldAsTypedOver_data() {
        QTest::addColumn<int>("erased");  // backspaces
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("told");
        QTest::newRow("digits added") << 0 << "999"
                                      << "1.71428571428571999" << true;
        QTest::newRow("cut short enough to show whole") << 12 << ""
                                                        << "1.71" << false;
        QTest::newRow("cut short, then long again") << 12 << "0000000000000005"
                                                    << "1.710000000000000005" << true;
        QTest::newRow("markup typed, read as text") << 16 << "<b>1</b>&amp;<br>2  3"
                                                    << "<b>1</b>&amp;<br>2  3" << true;
    }
    void toldAsTypedOver() {
        QFETCH(int, erased);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, told);
        QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        Fill("Edit1", "12");
        Fill("Edit2", "7");
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        auto* field = Find<TTextField>("Edit4");
        QCOMPARE(ShownToolTip(field), QString("1.71428571428571"));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < erased; ++i) QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), text);
        const QString whole = told ? text : QString();
        QCOMPARE(ShownToolTip(field), whole);
        QCOMPARE(Accessible(field)->text(QAccessible::Description), whole);
    }

    // A second result replaces the first one everywhere, and what was typed
    // over the first.
    void everyResultRetold() {
        QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        Fill("Edit1", "230");
        Fill("Edit2", "47");
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        auto* field = Find<TTextField>("Edit4");
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "12");
        Fill("Edit2", "3");
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(field->text(), QString("76.6666666666667"));
        QCOMPARE(ShownToolTip(field), QString("76.6666666666667"));
        QCOMPARE(Accessible(field)->text(QAccessible::Description), QString("76.6666666666667"));
        Fill("Edit2", "2");
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(field->text(), QString("115"));
        QCOMPARE(ShownToolTip(field), QString());
        QCOMPARE(Accessible(field)->text(QAccessible::Description), QString());
    }

    // The options say their exponents; the small labels that show them say
    // nothing and are not there for a reader.
    void superscriptsUnspoken_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("option");
        // The spoken name holds a real "²", while the visible caption of the option ends before
        // the exponent and leaves it to the small label.
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Label25") << "Label25"
                                 << "RadioButton7"
                                 << "R = P/I²";
        QTest::newRow("Label32") << "Label32"
                                 << "RadioButton12"
                                 << "P = RI²";
    }
    void superscriptsUnspoken() {
        QFETCH(QString, label);
        QFETCH(QString, option);
        QFETCH(QString, spoken);
        auto* superscript = Find<QLabel>(label);
        // The property on the label names the option it belongs to; this is the link that marks it
        // as a superscript.
        QCOMPARE(superscript->property(designed::kSuperscriptOf).toString(), option);
        // isVisible would be false here, because these labels are on pages that are not current.
        // isHidden is true only for a widget that was itself hidden.
        QVERIFY(!superscript->isHidden());  // on the screen all the same
        QCOMPARE(Accessible(Find<QRadioButton>(option))->text(QAccessible::Name), spoken);
        QAccessibleInterface* unspoken = Accessible(superscript);
        QVERIFY(unspoken->text(QAccessible::Name).isEmpty());
        QVERIFY(unspoken->state().invisible);
        QVERIFY(!unspoken->state().focusable);
        QCOMPARE(unspoken->role(), QAccessible::NoRole);
        // Nothing in the option's box reads "2" any more.
        QAccessibleInterface* box = Accessible(superscript->parentWidget());
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface* child = box->child(i);
            if (child->state().invisible) continue;
            QVERIFY2(child->text(QAccessible::Name) != "2", qPrintable(child->object()->objectName()));
        }
    }

    // Every other label still reads its text.
    void otherLabelsStillRead() {
        for (QLabel* label : Form()->findChildren<QLabel*>()) {
            if (label->property(designed::kSuperscriptOf).isValid() || label->text().isEmpty()) continue;
            QCOMPARE(Accessible(label)->text(QAccessible::Name), label->text());
            QCOMPARE(Accessible(label)->state().invisible, !label->isVisible());
        }
    }
};

VENTAR_UI_TEST_MAIN(WholeResultTest)
#include "whole_result_test.moc"
