// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The four calculator tabs, driven with real mouse and key events.
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>

#include "widgets/fields/text_field.h"
#include "widgets/look/designed_properties.h"
#include "widgets/windows/error_box.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/designed_forms.h"
#include "support/fresh_main_window_test.h"
#include "support/modal_windows.h"

namespace {

// The whole text of the notice, which Press() returns when no option is chosen; the comparison is
// exact, down to the exclamation mark.
constexpr const char* kNotice = "Выберите формулу для расчета!";

// Collects the pages in tab order from the tab widget itself. The list holds plain pointers to
// widgets that belong to the window, so it must not outlive that window.
QList<const QWidget*> PagesOf(const QMainWindow* window) {
    const auto* pages = FindControl<QTabWidget>(window, "PageControl2");
    QList<const QWidget*> list;
    for (int i = 0; i < pages->count(); ++i) list << pages->widget(i);
    return list;
}

}  // namespace

// Each test drives the form through events, then reads the widgets. ShowPage() goes to a page by
// its tab, Press() runs a calculation and hands back what a dialog said, so a comparison with an
// empty QString() states that the calculation raised no message. Pages and tabs count from 0,
// while Edit(), Radio() and Button() take the number in the object name: Button(page + 1) belongs
// to page `page`.
class TabsTest : public FreshMainWindowTest {
    Q_OBJECT

    void ShowPage(int index) {
        QTabBar* bar = Pages()->tabBar();
        // The click lands at the middle of the tab, so the tab must lie within the visible part of
        // the strip; a narrowed window has to be scrolled first.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(Pages()->currentIndex(), index);
    }
    // Clicks the button and returns the text of the notice or error box it
    // opened, or an empty string when none opened.
    QString Press(QPushButton* button) {
        // Filled by the callback below while the click is still being handled, then returned; it
        // stays empty when the callback never runs.
        QString shown;
        OpenModalIfAny(
            ClickOn(button),
            [&](QWidget* dialog) {
                // An error box gives its text itself; the notice is known by its child label
                // "Message".
                if (auto* box = qobject_cast<TErrorBox*>(dialog))
                    shown = box->Text();
                else if (auto* label = dialog->findChild<QLabel*>("Message"))
                    shown = label->text();
                // The text is read before this key, as the dialog need not outlive its closing.
                // Escape ends the dialog, so that the click which opened it can finish.
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            1000);
        return shown;
    }

private slots:
    void init() {
        // Qt Test calls init() before every test function and every data row, and finds this one
        // in place of the base's, which therefore has to be called by hand. Setting the point here
        // undoes the comma that commaSeparatorReadsAndWritesCommas() leaves behind.
        calc::SetDecimalSeparator('.');
        FreshMainWindowTest::init();
    }

    void pagesFitTheDesignedWidth() {
        QTabBar* bar = Pages()->tabBar();
        QCOMPARE(Form()->centralWidget()->size(), DesignedClientSize());
        const QStringList captions{"Сила тока", "Напряжение", "Сопротивление", "Мощность"};
        QCOMPARE(bar->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bar->tabText(i), captions[i]);
            // The last tab has to end inside the page control, and the equal tops in the next
            // check mean that all four stand in one row.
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
        // Names the data row after the control, so a failure tells at once which one differs.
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
        // The doubled backslash is C++ escaping: the caption holds a single one.
        row("RadioButton1", "GroupBox1", "I = U\\R");
        row("RadioButton3", "GroupBox1", "I = Корень (P\\R)");
        // The two spaces after the equals sign count, as captions are compared character by
        // character.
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
        // The two letters look the same but are different characters, U+0410 here and U+0041 in
        // the next row, so a swap fails the comparison.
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
        // A text field matches none of the casts below, so `shown` stays empty; for the Edit rows,
        // with their empty text, only the parent is really checked.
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
        // The rows come from the designed form and not from the window under test, so a control
        // that the window lacks still gets its row.
        const QMainWindow* designed = DesignedMainForm();
        for (const QWidget* page : PagesOf(designed)) {
            for (const QWidget* widget : page->findChildren<QWidget*>()) {
                // Unnamed widgets cannot be looked up by name, and Qt gives names beginning with
                // "qt_" to helper widgets of its own. The search is recursive, so controls inside
                // the group boxes are covered too.
                if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
                QTest::newRow(qPrintable(widget->objectName())) << widget->objectName();
            }
        }
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        const QWidget* asDesigned = FindControl<QWidget>(DesignedMainForm(), name);
        QWidget* widget = Find<QWidget>(name);
        // Positions are relative to the parent, so the geometry below can be compared only if both
        // widgets sit in the same one.
        QCOMPARE(widget->parentWidget()->objectName(), asDesigned->parentWidget()->objectName());
        QRect geometry = asDesigned->geometry();
        if (qobject_cast<QLabel*>(widget) && asDesigned->property(designed::kSuperscriptOf).isValid()) {
            // A superscript follows the end of its caption (see the form
            // walker): only its height is designed.
            geometry.moveLeft(widget->x());
            // The actual x was taken over into `geometry` just above, so the position check after
            // the resize still holds for a superscript: it then shows that x did not move.
            QCOMPARE(widget->y(), geometry.y());
        } else if (qobject_cast<QLabel*>(widget)) {
            // Labels size themselves: only their place is designed.
            QCOMPARE(widget->pos(), geometry.topLeft());
        } else if (qobject_cast<QAbstractButton*>(widget) && widget->width() > geometry.width()) {
            // Widened only where the style leaves the caption too little room.
            QCOMPARE(widget->geometry(), geometry.adjusted(0, 0, widget->width() - geometry.width(), 0));
        } else {
            // All other widgets must match exactly. That includes a button narrower than designed,
            // since the branch above admits only a wider one and lets nothing but its right edge
            // move: 75 designed and 80 shown means 5 more on the right, with the same x, y and
            // height.
            QCOMPARE(widget->geometry(), geometry);
        }
        // Resizing the window moves and stretches nothing inside the pages.
        Form()->resize(700, 500);
        // `geometry` dates from before the resize, so this compares the place after it with the
        // place before.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(Pages()->size(), Form()->centralWidget()->size());
    }

    void smallExponentLabelHasItsOwnEightPixelFont() {
        // pixelSize() is -1 for a font set in points, so these checks also show that both fonts
        // are set in pixels.
        QCOMPARE(Find<QLabel>("Label25")->font().pixelSize(), 8);
        QCOMPARE(Find<QLabel>("Label32")->font().pixelSize(), 11);
    }

    void twelveFormulasCalculate_data() {
        // Every row puts "abc" into the field its formula does not use: a calculation that read
        // all three fields would fail on it.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("option");  // 1 to 3, in the box's order
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("result");
        QTest::newRow("I = U/R") << 0 << 1 << QStringList{"12", "4", "abc"} << "3";
        QTest::newRow("I = P/U") << 0 << 2 << QStringList{"5", "abc", "20"} << "4";
        // The square root of 36 / 4, from the third and second fields.
        QTest::newRow("I = sqrt(P/R)") << 0 << 3 << QStringList{"abc", "4", "36"} << "3";
        QTest::newRow("U = IR") << 1 << 1 << QStringList{"2", "5", "abc"} << "10";
        QTest::newRow("U = P/I") << 1 << 2 << QStringList{"4", "abc", "20"} << "5";
        QTest::newRow("U = sqrt(PR)") << 1 << 3 << QStringList{"abc", "8", "2"} << "4";
        // 50 / (5 * 5), so the current is squared before dividing.
        QTest::newRow("R = P/I2") << 2 << 1 << QStringList{"abc", "5", "50"} << "2";
        QTest::newRow("R = U/I") << 2 << 2 << QStringList{"12", "3", "abc"} << "4";
        QTest::newRow("R = U2/P") << 2 << 3 << QStringList{"10", "abc", "20"} << "5";
        QTest::newRow("P = UI") << 3 << 1 << QStringList{"3", "4", "abc"} << "12";
        QTest::newRow("P = U2/R") << 3 << 2 << QStringList{"10", "abc", "4"} << "25";
        QTest::newRow("P = I2R") << 3 << 3 << QStringList{"abc", "2", "3"} << "12";
    }
    void twelveFormulasCalculate() {
        QFETCH(int, page);
        QFETCH(int, option);
        QFETCH(QStringList, rows);
        QFETCH(QString, result);
        ShowPage(page);
        const TMainWindow::TCalculatorTab& tab = Form()->Tab(page);
        for (int row = 0; row < 3; ++row) Type(tab.rows[row], rows[row]);
        // `option` counts from 1 and the array from 0.
        QTest::mouseClick(tab.options[option - 1], Qt::LeftButton);
        QVERIFY(tab.options[option - 1]->isChecked());
        QCOMPARE(Press(Button(page + 1)), QString());
        QCOMPARE(tab.result->text(), result);
        // The same press again gives the same result.
        QCOMPARE(Press(Button(page + 1)), QString());
        QCOMPARE(tab.result->text(), result);
    }

    void noOptionShowsTheNoticeAndChangesNothing() {
        Type(Edit(1), "12");
        Type(Edit(2), "4");
        // Edit4 is the result field of the first page; text of the user's own there shows that the
        // notice leaves it alone.
        Type(Edit(4), "typed");
        QCOMPARE(Press(Button(1)), QString(kNotice));
        QCOMPARE(Edit(4)->text(), QString("typed"));
        QCOMPARE(Edit(1)->text(), QString("12"));
    }

    void optionOfTabOneDoesNotCountForTabTwo() {
        // Options 4 to 6 belong to the second page. The choice on the first page must neither
        // serve as one for the second nor be lost by pressing the button there.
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
        // Replaces the 3 just calculated, so that a result cleared or rewritten by the failing
        // presses would show.
        Type(Edit(4), "mine");
        Type(Edit(2), "0");
        QCOMPARE(Press(Button(1)), QString("Floating point division by zero."));
        QCOMPARE(Edit(4)->text(), QString("mine"));
        Type(Edit(2), "x<b>");
        // The entry looks like markup, yet it must come back in the message letter for letter.
        QCOMPARE(Press(Button(1)), QString("'x<b>' is not a valid floating point value."));
        QCOMPARE(Edit(4)->text(), QString("mine"));
        QCOMPARE(Edit(2)->text(), QString("x<b>"));
        QVERIFY(Radio(1)->isChecked());
        // A valid press replaces what the user typed into the result field.
        Type(Edit(2), "6");
        // Edit1 still holds 12, so the result is 12 / 6 = 2.
        QCOMPARE(Press(Button(1)), QString());
        QCOMPARE(Edit(4)->text(), QString("2"));
    }

    void failureOnOneTabLeavesOtherTabsAlone() {
        ShowPage(1);
        QTest::mouseClick(Radio(4), Qt::LeftButton);
        Type(Edit(5), "2");
        Type(Edit(6), "5");
        // The returned text is not needed: the 10 from 2 * 5 in the next line shows that the
        // calculation went through.
        Press(Button(2));
        QCOMPARE(Edit(8)->text(), QString("10"));
        ShowPage(0);
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        Type(Edit(1), "1");
        Type(Edit(2), "0");
        QCOMPARE(Press(Button(1)), QString("Floating point division by zero."));
        // Edit8 is on a page that is now hidden, but its text can be read all the same.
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
        // Options 2 and 9 are chosen at the same time, as each page keeps its own choice.
        QVERIFY(Radio(2)->isChecked());
        ShowPage(2);
        QCOMPARE(Edit(9)->text(), QString("7"));
        QVERIFY(Radio(9)->isChecked());
    }

    void commaSeparatorReadsAndWritesCommas() {
        // Set after init() has run, so the fields must follow a separator changed later on.
        calc::SetDecimalSeparator(',');
        ShowPage(1);
        QTest::mouseClick(Radio(4), Qt::LeftButton);
        Type(Edit(5), "1,5");
        Type(Edit(6), "3");
        QCOMPARE(Press(Button(2)), QString());
        QCOMPARE(Edit(8)->text(), QString("4,5"));
        Type(Edit(5), "1.5");
        // With the comma in force the point is no longer accepted, even though Edit6 still holds a
        // valid 3.
        QCOMPARE(Press(Button(2)), QString("'1.5' is not a valid floating point value."));
    }

    // Clicking the chosen option again keeps it chosen (the keys are
    // keyboard_test's).
    void clickingTheChosenOptionKeepsIt() {
        QTest::mouseClick(Radio(2), Qt::LeftButton);
        QTest::mouseClick(Radio(2), Qt::LeftButton);
        QVERIFY(Radio(2)->isChecked());
    }

    void enterOnTheButtonCalculatesEnterInAFieldDoesNot() {
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        Type(Edit(1), "12");
        Type(Edit(2), "4");
        QTest::keyClick(Edit(2), Qt::Key_Return);
        // The result is still empty, so Return in the field started no calculation.
        QCOMPARE(Edit(4)->text(), QString());
        Button(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Button(1), Qt::Key_Return);
        QCOMPARE(Edit(4)->text(), QString("3"));
        // Cleared so that the 3 below can only come from the Space press.
        Edit(4)->clear();
        QTest::keyClick(Button(1), Qt::Key_Space);
        QCOMPARE(Edit(4)->text(), QString("3"));
    }

    void fieldEnteredByKeyboardHasItsTextSelected() {
        Type(Edit(1), "123");
        Type(Edit(2), "456");
        // QLineEdit selects its whole text when the focus comes by Tab or Backtab, but a mouse
        // click only places the cursor.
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
        // The first stop differs by page: on the third one the fields come before the formula box,
        // so a field gets the focus and not an option.
        QCOMPARE(FocusName(), QString("Edit9"));
        // Qt reports Shift+Tab as Key_Backtab, with Shift still among the modifiers.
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
        // QLineEdit cuts its text at 32767 characters by default, so all 100,001 can be here only
        // if that limit has been raised.
        QCOMPARE(Edit(1)->text(), huge + "2");
        Type(Edit(2), "1");
        QCOMPARE(Press(Button(1)), "'" + huge + "2' is not a valid floating point value.");
        // Long but within range: 4000 fives after the point are read as a number, and the result
        // is written with 15 significant digits, the last one rounded up to 6.
        Edit(1)->setText("0." + QString(4000, '5'));
        QCOMPARE(Press(Button(1)), QString());
        QCOMPARE(Edit(4)->text(), QString("0.555555555555556"));
    }

    // Narrower than its four tabs, the strip scrolls; every tab is reached.
    void narrowWindowScrollsToEveryTab() {
        Form()->resize(200, Form()->height());
        QTabBar* bar = Pages()->tabBar();
        // A minimum size could keep the window wider than asked, and then the strip might not need
        // to scroll at all.
        QVERIFY(Form()->width() <= 200);
        QToolButton* right = nullptr;
        // The scroll arrows are child tool buttons of the tab bar, told apart by their arrow type.
        for (QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == Qt::RightArrow) right = arrow;
        }
        QVERIFY(right);
        // Scrolls until the fourth tab ends left of the room for two arrows: with a strip of 200
        // and arrows of 16 pixels, until its right edge is below 168. The limit of ten clicks ends
        // the loop if scrolling makes no headway.
        for (int i = 0; i < 10 && bar->tabRect(3).right() >= bar->width() - right->width() * 2; ++i) {
            QVERIFY(right->isVisible());
            QTest::mouseClick(right, Qt::LeftButton);
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
        QCOMPARE(Pages()->currentIndex(), 3);
        QCOMPARE(Pages()->currentWidget()->objectName(), QString("TabSheet4"));
    }
};

// The .moc file has to be included after the class: a Q_OBJECT class defined in a .cpp file has
// its generated code compiled in this way, and linking fails without it.
VENTAR_UI_TEST_MAIN(TabsTest)
#include "tabs_test.moc"
