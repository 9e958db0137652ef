// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The four calculator tabs, driven with real mouse and key events.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>

#include "ui_main_window.h"
#include "widgets/look/designed_properties.h"
#include "widgets/windows/error_box.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/window_test_support.h"

namespace {

constexpr const char* kNotice = "Выберите формулу для расчета!";

// The main window's form as designed: set up on a plain window, with none of
// the program's fonts, sizing or placing.
const QMainWindow* DesignedForm() {
    static QMainWindow* window = [] {
        auto* plain = new QMainWindow;
        static Ui::TMainWindow ui;
        ui.setupUi(plain);
        return plain;
    }();
    return window;
}

QList<const QWidget*> PagesOf(const QMainWindow* window) {
    const auto* pages = FindControl<QTabWidget>(window, "PageControl2");
    QList<const QWidget*> list;
    for (int i = 0; i < pages->count(); ++i) list << pages->widget(i);
    return list;
}

}  // namespace

class TabsTest : public QObject {
    Q_OBJECT

    TMainWindow* form_ = nullptr;

    template <class T>
    T* Find(const QString& name) {
        return FindControl<T>(form_, name);
    }
    QLineEdit* Edit(int n) { return Find<QLineEdit>(QString("Edit%1").arg(n)); }
    QRadioButton* Radio(int n) { return Find<QRadioButton>(QString("RadioButton%1").arg(n)); }
    QPushButton* Button(int n) { return Find<QPushButton>(QString("Button%1").arg(n)); }
    QTabWidget* Pages() { return Find<QTabWidget>("PageControl2"); }

    void ShowPage(int index) {
        QTabBar* bar = Pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(Pages()->currentIndex(), index);
    }
    void Type(QLineEdit* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        TypeText(field, text);
    }
    // Clicks the button and returns the text of the notice or error box it
    // opened, or an empty string when none opened.
    QString Press(QPushButton* button) {
        QString shown;
        ModalWatcher watcher(
            [&](QWidget* dialog) {
                if (auto* box = qobject_cast<TErrorBox*>(dialog))
                    shown = box->Text();
                else if (auto* label = dialog->findChild<QLabel*>("Message"))
                    shown = label->text();
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            1000);
        QTest::mouseClick(button, Qt::LeftButton);
        return shown;
    }
    QString FocusName() {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return "(none)";
        if (qobject_cast<QTabBar*>(focus)) return "tabs";
        return focus->objectName();
    }

private slots:
    void init() {
        calc::SetDecimalSeparator('.');
        QVERIFY(ShowFreshMainWindow(form_));
    }
    void cleanup() {
        delete form_;
        form_ = nullptr;
    }

    void pagesFitTheDesignedWidth() {
        QTabBar* bar = Pages()->tabBar();
        QCOMPARE(form_->centralWidget()->size(), QSize(298, 200));
        const QStringList captions{"Сила тока", "Напряжение", "Сопротивление", "Мощность"};
        QCOMPARE(bar->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bar->tabText(i), captions[i]);
            QVERIFY2(bar->tabRect(i).right() < Pages()->width(), qPrintable(captions[i]));
            QCOMPARE(bar->tabRect(i).top(), bar->tabRect(0).top());
        }
        QCOMPARE(Pages()->currentIndex(), 0);
        QCOMPARE(Pages()->currentWidget()->objectName(), QString("TabSheet1"));
    }

    void controlsCarryTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* parent, const char* text) {
            QTest::newRow(name) << name << parent << QString::fromUtf8(text);
        };
        row("GroupBox2", "TabSheet1", "Введите данные");
        row("GroupBox1", "TabSheet1", "Формула");
        row("GroupBox3", "TabSheet1", "Результат");
        row("Button1", "TabSheet1", "Расчитать");
        row("Edit1", "GroupBox2", "");
        row("Edit3", "GroupBox2", "");
        row("Edit4", "GroupBox3", "");
        row("RadioButton1", "GroupBox1", "I = U\\R");
        row("RadioButton3", "GroupBox1", "I = Корень (P\\R)");
        row("RadioButton4", "GroupBox4", "U =  IR");
        row("RadioButton6", "GroupBox4", "U = корень (PR)");
        row("RadioButton7", "GroupBox8", "R = P/I");
        row("RadioButton8", "GroupBox8", "R = U/I");
        row("RadioButton11", "GroupBox11", "P = U2/R");
        row("RadioButton12", "GroupBox11", "P = RI");
        row("Edit8", "GroupBox5", "");
        row("Edit16", "GroupBox12", "");
        row("Button4", "TabSheet4", "Расчитать");
        row("Label3", "GroupBox2", "В.");
        row("Label13", "GroupBox6", "А");  // Cyrillic А
        row("Label8", "GroupBox3", "A");  // Latin A
        row("Label20", "GroupBox7", "A");
        row("Label29", "GroupBox10", "A");
        row("Label25", "GroupBox8", "2");
        row("Label32", "GroupBox11", "2");
        row("Label33", "GroupBox12", "P = ");
    }
    void controlsCarryTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QWidget* widget = Find<QWidget>(name);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            shown = box->title();
        QCOMPARE(shown, text);
    }

    // Every control of the pages against the form as designed, set up afresh
    // on a plain window without the program's look.
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        const QMainWindow* designed = DesignedForm();
        for (const QWidget* page : PagesOf(designed)) {
            for (const QWidget* widget : page->findChildren<QWidget*>()) {
                if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
                QTest::newRow(qPrintable(widget->objectName())) << widget->objectName();
            }
        }
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        const QWidget* asDesigned = FindControl<QWidget>(DesignedForm(), name);
        QWidget* widget = Find<QWidget>(name);
        QCOMPARE(widget->parentWidget()->objectName(), asDesigned->parentWidget()->objectName());
        QCOMPARE(QString(widget->metaObject()->className()), QString(asDesigned->metaObject()->className()));
        QRect geometry = asDesigned->geometry();
        if (qobject_cast<QLabel*>(widget) && asDesigned->property(designed::kSuperscriptOf).isValid()) {
            // A superscript follows the end of its caption (see the form
            // walker): only its height is designed.
            geometry.moveLeft(widget->x());
            QCOMPARE(widget->y(), geometry.y());
        } else if (qobject_cast<QLabel*>(widget)) {
            // Labels size themselves: only their place is designed.
            QCOMPARE(widget->pos(), geometry.topLeft());
        } else if (qobject_cast<QAbstractButton*>(widget) && widget->width() > geometry.width()) {
            // Widened only where the style leaves the caption too little room.
            QCOMPARE(widget->geometry(), geometry.adjusted(0, 0, widget->width() - geometry.width(), 0));
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // Resizing the window moves and stretches nothing inside the pages.
        form_->resize(700, 500);
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(Pages()->size(), form_->centralWidget()->size());
    }

    void smallExponentLabelHasItsOwnEightPixelFont() {
        QCOMPARE(Find<QLabel>("Label25")->font().pixelSize(), 8);
        QCOMPARE(Find<QLabel>("Label32")->font().pixelSize(), 11);
    }

    void twelveFormulasCalculate_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("result");
        QTest::newRow("I = U/R") << 0 << 1 << QStringList{"12", "4", "abc"} << "3";
        QTest::newRow("I = P/U") << 0 << 2 << QStringList{"5", "abc", "20"} << "4";
        QTest::newRow("I = sqrt(P/R)") << 0 << 3 << QStringList{"abc", "4", "36"} << "3";
        QTest::newRow("U = IR") << 1 << 4 << QStringList{"2", "5", "abc"} << "10";
        QTest::newRow("U = P/I") << 1 << 5 << QStringList{"4", "abc", "20"} << "5";
        QTest::newRow("U = sqrt(PR)") << 1 << 6 << QStringList{"abc", "8", "2"} << "4";
        QTest::newRow("R = P/I2") << 2 << 7 << QStringList{"abc", "5", "50"} << "2";
        QTest::newRow("R = U/I") << 2 << 8 << QStringList{"12", "3", "abc"} << "4";
        QTest::newRow("R = U2/P") << 2 << 9 << QStringList{"10", "abc", "20"} << "5";
        QTest::newRow("P = UI") << 3 << 10 << QStringList{"3", "4", "abc"} << "12";
        QTest::newRow("P = U2/R") << 3 << 11 << QStringList{"10", "abc", "4"} << "25";
        QTest::newRow("P = I2R") << 3 << 12 << QStringList{"abc", "2", "3"} << "12";
    }
    void twelveFormulasCalculate() {
        QFETCH(int, page);
        QFETCH(int, radio);
        QFETCH(QStringList, rows);
        QFETCH(QString, result);
        ShowPage(page);
        const int firstEdit = 4 * page + 1;
        for (int row = 0; row < 3; ++row) Type(Edit(firstEdit + row), rows[row]);
        QTest::mouseClick(Radio(radio), Qt::LeftButton);
        QVERIFY(Radio(radio)->isChecked());
        QCOMPARE(Press(Button(page + 1)), QString());
        QCOMPARE(Edit(firstEdit + 3)->text(), result);
        // The same press again gives the same result.
        QCOMPARE(Press(Button(page + 1)), QString());
        QCOMPARE(Edit(firstEdit + 3)->text(), result);
    }

    void noOptionShowsTheNoticeAndChangesNothing() {
        Type(Edit(1), "12");
        Type(Edit(2), "4");
        Type(Edit(4), "typed");
        QCOMPARE(Press(Button(1)), QString(kNotice));
        QCOMPARE(Edit(4)->text(), QString("typed"));
        QCOMPARE(Edit(1)->text(), QString("12"));
    }

    void optionOfTabOneDoesNotCountForTabTwo() {
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        ShowPage(1);
        Type(Edit(5), "2");
        Type(Edit(6), "5");
        QCOMPARE(Press(Button(2)), QString(kNotice));
        QVERIFY(Radio(1)->isChecked());
        QVERIFY(!Radio(4)->isChecked() && !Radio(5)->isChecked() && !Radio(6)->isChecked());
    }

    void failureKeepsTheResultFieldAndEverythingElse() {
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        Type(Edit(1), "12");
        Type(Edit(2), "4");
        QCOMPARE(Press(Button(1)), QString());
        QCOMPARE(Edit(4)->text(), QString("3"));
        Type(Edit(4), "mine");
        Type(Edit(2), "0");
        QCOMPARE(Press(Button(1)), QString("Floating point division by zero."));
        QCOMPARE(Edit(4)->text(), QString("mine"));
        Type(Edit(2), "x<b>");
        QCOMPARE(Press(Button(1)), QString("'x<b>' is not a valid floating point value."));
        QCOMPARE(Edit(4)->text(), QString("mine"));
        QCOMPARE(Edit(2)->text(), QString("x<b>"));
        QVERIFY(Radio(1)->isChecked());
        // A valid press replaces what the user typed into the result field.
        Type(Edit(2), "6");
        QCOMPARE(Press(Button(1)), QString());
        QCOMPARE(Edit(4)->text(), QString("2"));
    }

    void failureOnOneTabLeavesOtherTabsAlone() {
        ShowPage(1);
        QTest::mouseClick(Radio(4), Qt::LeftButton);
        Type(Edit(5), "2");
        Type(Edit(6), "5");
        Press(Button(2));
        QCOMPARE(Edit(8)->text(), QString("10"));
        ShowPage(0);
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        Type(Edit(1), "1");
        Type(Edit(2), "0");
        QCOMPARE(Press(Button(1)), QString("Floating point division by zero."));
        QCOMPARE(Edit(8)->text(), QString("10"));
    }

    void switchingPagesKeepsTextsAndSelections() {
        Type(Edit(1), "1.5");
        QTest::mouseClick(Radio(2), Qt::LeftButton);
        ShowPage(2);
        Type(Edit(9), "7");
        QTest::mouseClick(Radio(9), Qt::LeftButton);
        ShowPage(3);
        ShowPage(0);
        QCOMPARE(Edit(1)->text(), QString("1.5"));
        QVERIFY(Radio(2)->isChecked());
        ShowPage(2);
        QCOMPARE(Edit(9)->text(), QString("7"));
        QVERIFY(Radio(9)->isChecked());
    }

    void commaSeparatorReadsAndWritesCommas() {
        calc::SetDecimalSeparator(',');
        ShowPage(1);
        QTest::mouseClick(Radio(4), Qt::LeftButton);
        Type(Edit(5), "1,5");
        Type(Edit(6), "3");
        QCOMPARE(Press(Button(2)), QString());
        QCOMPARE(Edit(8)->text(), QString("4,5"));
        Type(Edit(5), "1.5");
        QCOMPARE(Press(Button(2)), QString("'1.5' is not a valid floating point value."));
    }

    void keyboardOrderOfEachPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("select");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("1, no option") << 0 << 0 << QStringList{"RadioButton1", "Edit1",   "Edit2", "Edit3",
                                                               "Edit4",        "Button1", "tabs"};
        QTest::newRow("1, option 3") << 0 << 3 << QStringList{"RadioButton3", "Edit1",   "Edit2", "Edit3",
                                                              "Edit4",        "Button1", "tabs"};
        QTest::newRow("2, no option") << 1 << 0 << QStringList{"RadioButton4", "Edit8",   "Edit5", "Edit6",
                                                               "Edit7",        "Button2", "tabs"};
        QTest::newRow("2, option 5") << 1 << 5 << QStringList{"RadioButton5", "Edit8",   "Edit5", "Edit6",
                                                              "Edit7",        "Button2", "tabs"};
        QTest::newRow("3, no option") << 2 << 0 << QStringList{"Edit9",  "Edit10",  "Edit11", "RadioButton7",
                                                               "Edit12", "Button3", "tabs"};
        QTest::newRow("3, option 8") << 2 << 8 << QStringList{"Edit9",  "Edit10",  "Edit11", "RadioButton8",
                                                              "Edit12", "Button3", "tabs"};
        QTest::newRow("4, no option") << 3 << 0 << QStringList{"Edit13", "Edit14",  "Edit15", "RadioButton10",
                                                               "Edit16", "Button4", "tabs"};
        QTest::newRow("4, option 10") << 3 << 10 << QStringList{"Edit13", "Edit14",  "Edit15", "RadioButton10",
                                                                "Edit16", "Button4", "tabs"};
    }
    void keyboardOrderOfEachPage() {
        QFETCH(int, page);
        QFETCH(int, select);
        QFETCH(QStringList, order);
        ShowPage(page);
        if (select) QTest::mouseClick(Radio(select), Qt::LeftButton);
        Pages()->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList forward;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << FocusName();
        }
        QCOMPARE(forward, order);
        QStringList backward;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.prepend(FocusName());
        }
        QStringList expectedBack = order;
        expectedBack.prepend("tabs");
        expectedBack.removeLast();
        QCOMPARE(backward, expectedBack);
    }

    void arrowKeysMoveTheSelectionRoundTheBox() {
        QTest::mouseClick(Radio(3), Qt::LeftButton);
        QTest::keyClick(Radio(3), Qt::Key_Down);
        QCOMPARE(FocusName(), QString("RadioButton1"));
        QVERIFY(Radio(1)->isChecked() && !Radio(3)->isChecked());
        QTest::keyClick(Radio(1), Qt::Key_Up);
        QCOMPARE(FocusName(), QString("RadioButton3"));
        QVERIFY(Radio(3)->isChecked());
        QTest::keyClick(Radio(3), Qt::Key_Left);
        QVERIFY(Radio(2)->isChecked());
        // Clicking the selected option again keeps it selected.
        QTest::mouseClick(Radio(2), Qt::LeftButton);
        QVERIFY(Radio(2)->isChecked());
    }

    void enterOnTheButtonCalculatesEnterInAFieldDoesNot() {
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        Type(Edit(1), "12");
        Type(Edit(2), "4");
        QTest::keyClick(Edit(2), Qt::Key_Return);
        QCOMPARE(Edit(4)->text(), QString());
        Button(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Button(1), Qt::Key_Return);
        QCOMPARE(Edit(4)->text(), QString("3"));
        Edit(4)->clear();
        QTest::keyClick(Button(1), Qt::Key_Space);
        QCOMPARE(Edit(4)->text(), QString("3"));
    }

    void fieldEnteredByKeyboardHasItsTextSelected() {
        Type(Edit(1), "123");
        Type(Edit(2), "456");
        QTest::keyClick(Edit(2), Qt::Key_Backtab);
        QCOMPARE(FocusName(), QString("Edit1"));
        QCOMPARE(Edit(1)->selectedText(), QString("123"));
        QTest::mouseClick(Edit(2), Qt::LeftButton);
        QCOMPARE(Edit(2)->selectedText(), QString());
    }

    void ctrlTabSwitchesPagesAndFocusesTheFirstStop() {
        Type(Edit(2), "1");
        QTest::keyClick(Edit(2), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Pages()->currentIndex(), 1);
        QCOMPARE(FocusName(), QString("RadioButton4"));
        QTest::keyClick(Radio(4), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Pages()->currentIndex(), 2);
        QCOMPARE(FocusName(), QString("Edit9"));
        QTest::keyClick(Edit(9), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Pages()->currentIndex(), 1);
        QCOMPARE(FocusName(), QString("RadioButton4"));
    }

    void hugeFieldTextStillCalculatesOrFails() {
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        const QString huge(100000, '1');
        Edit(1)->setText(huge);  // typing 100,000 keys is too slow
        QTest::keyClick(Edit(1), Qt::Key_End);
        QTest::keyClick(Edit(1), Qt::Key_2);  // the program sets no length limit
        QCOMPARE(Edit(1)->text(), huge + "2");
        Type(Edit(2), "1");
        QCOMPARE(Press(Button(1)), "'" + huge + "2' is not a valid floating point value.");
        Edit(1)->setText("0." + QString(4000, '5'));
        QCOMPARE(Press(Button(1)), QString());
        QCOMPARE(Edit(4)->text(), QString("0.555555555555556"));
    }

    // A result wider than its field shows its start, as a freshly filled
    // field does: 1/3 must not read as three hundred billion.
    void longResultShowsItsStart_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("start");
        QTest::newRow("1/3") << 0 << 1 << QStringList{"1", "3"} << 4 << "0.333333333333333";
        QTest::newRow("230/47") << 0 << 1 << QStringList{"230", "47"} << 4 << "4.8936170212766";
        QTest::newRow("U = IR, negative")
            << 1 << 4 << QStringList{"-1", "0.333333333333333"} << 8 << "-0.333333333333333";
        QTest::newRow("-1/7E-9") << 0 << 1 << QStringList{"-1", "7E-9"} << 4 << "-142857142.857143";
    }
    void longResultShowsItsStart() {
        QFETCH(int, page);
        QFETCH(int, radio);
        QFETCH(QStringList, rows);
        QFETCH(int, result);
        QFETCH(QString, start);
        ShowPage(page);
        QTest::mouseClick(Radio(radio), Qt::LeftButton);
        const int first = page == 0 ? 1 : 5;
        for (int i = 0; i < rows.size(); ++i) Type(Edit(first + i), rows[i]);
        // Text typed into the result field first leaves its caret at the end.
        Type(Edit(result), "typed by the user");
        QCOMPARE(Press(Button(page + 1)), QString());
        QVERIFY2(Edit(result)->text().startsWith(start), qPrintable(Edit(result)->text()));
        QVERIFY2(Edit(result)->fontMetrics().horizontalAdvance(Edit(result)->text()) > Edit(result)->width(),
                 qPrintable(Edit(result)->text()));
        QCOMPARE(Edit(result)->cursorPosition(), 0);
        // The first character is drawn at the left edge of the text area.
        QStyleOptionFrame option;
        option.initFrom(Edit(result));
        const QRect area =
            Edit(result)->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit(result));
        const QRect caret = Edit(result)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caret.center().x() <= area.left() + 4, qPrintable(QString::number(caret.center().x())));
    }

    // Narrower than its four tabs, the strip scrolls; every tab is reached.
    void narrowWindowScrollsToEveryTab() {
        form_->resize(200, form_->height());
        QTabBar* bar = Pages()->tabBar();
        QVERIFY(form_->width() <= 200);
        QToolButton* right = nullptr;
        for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == Qt::RightArrow) right = arrow;
        }
        QVERIFY(right);
        for (int i = 0; i < 10 && bar->tabRect(3).right() >= bar->width() - right->width() * 2; ++i) {
            QVERIFY(right->isVisible());
            QTest::mouseClick(right, Qt::LeftButton);
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
        QCOMPARE(Pages()->currentIndex(), 3);
        QCOMPARE(Pages()->currentWidget()->objectName(), QString("TabSheet4"));
    }
};

VENTAR_UI_TEST_MAIN(TabsTest)
#include "tabs_test.moc"
