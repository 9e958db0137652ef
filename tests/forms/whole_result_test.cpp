// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user learns of a result longer than its field, by the tooltip and
// through QAccessible as a screen reader asks; and the superscript labels,
// which a screen reader must not meet beside the options that say them.
#include <QAccessible>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>

#include "forms/main_window.h"
#include "support/window_test_support.h"
#include "widgets/designed_properties.h"

class WholeResultTest : public QObject {
    Q_OBJECT

    TMainWindow* form_ = nullptr;

    template <class T>
    T* Find(const QString& name) {
        return FindControl<T>(form_, name);
    }
    static QAccessibleInterface* Accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    void Fill(const QString& field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
    // The tooltip as the user reads it, shown by a real help event over the
    // field.
    static QString ShownToolTip(QWidget* field) {
        QHelpEvent help(QEvent::ToolTip, field->rect().center(), field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &help);
        if (!QToolTip::isVisible()) return "(no tooltip)";
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        QToolTip::hideText();
        return shown.toPlainText();
    }

private slots:
    void init() {
        QVERIFY(ShowFreshMainWindow(form_));
    }
    void cleanup() {
        delete form_;
        form_ = nullptr;
    }

    void wholeValueBesideTheField_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("value");
        QTest::newRow("I = U/R, fifteen digits in a field for ten")
            << 0 << "RadioButton1" << QStringList{"Edit1", "Edit2"} << QStringList{"230", "47"} << "Button1"
            << "Edit4" << "4.8936170212766";
        QTest::newRow("U = IR, negative")
            << 1 << "RadioButton4" << QStringList{"Edit5", "Edit6"} << QStringList{"-1", "0.333333333333333"}
            << "Button2" << "Edit8" << "-0.333333333333333";
        QTest::newRow("R = U/I, short: the same value told")
            << 2 << "RadioButton8" << QStringList{"Edit9", "Edit10"} << QStringList{"6", "2"} << "Button3"
            << "Edit12" << "3";
        QTest::newRow("P = RI², with an exponent")
            << 3 << "RadioButton12" << QStringList{"Edit15", "Edit14"} << QStringList{"3", "1E150"} << "Button4"
            << "Edit16" << "3E300";
    }
    void wholeValueBesideTheField() {
        QFETCH(int, page);
        QFETCH(QString, option);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, value);
        Find<QTabWidget>("PageControl2")->setCurrentIndex(page);
        QTest::mouseClick(Find<QRadioButton>(option), Qt::LeftButton);
        for (int i = 0; i < fields.size(); ++i) Fill(fields[i], texts[i]);
        auto* field = Find<QLineEdit>(result);
        const QSize designed = field->size();
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(field->text(), value);
        QCOMPARE(field->size(), designed);
        QCOMPARE(field->cursorPosition(), 0);
        QCOMPARE(ShownToolTip(field), value);
        QCOMPARE(Accessible(field)->text(QAccessible::Description), value);
        QCOMPARE(Accessible(field)->text(QAccessible::Value), value);
    }

    // A second result replaces the first one everywhere.
    void everyResultRetold() {
        QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        Fill("Edit1", "230");
        Fill("Edit2", "47");
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        Fill("Edit2", "2");
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        auto* field = Find<QLineEdit>("Edit4");
        QCOMPARE(field->text(), QString("115"));
        QCOMPARE(ShownToolTip(field), QString("115"));
        QCOMPARE(Accessible(field)->text(QAccessible::Description), QString("115"));
    }

    // The options say their exponents; the small labels that show them say
    // nothing and are not there for a reader.
    void superscriptsUnspoken_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Label25") << "Label25" << "RadioButton7" << "R = P/I²";
        QTest::newRow("Label32") << "Label32" << "RadioButton12" << "P = RI²";
    }
    void superscriptsUnspoken() {
        QFETCH(QString, label);
        QFETCH(QString, option);
        QFETCH(QString, spoken);
        auto* superscript = Find<QLabel>(label);
        QCOMPARE(superscript->property(designed::kSuperscriptOf).toString(), option);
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
        for (QLabel* label : form_->findChildren<QLabel*>()) {
            if (label->property(designed::kSuperscriptOf).isValid() || label->text().isEmpty()) continue;
            QCOMPARE(Accessible(label)->text(QAccessible::Name), label->text());
            QCOMPARE(Accessible(label)->state().invisible, !label->isVisible());
        }
    }
};

VENTAR_UI_TEST_MAIN(WholeResultTest)
#include "whole_result_test.moc"
