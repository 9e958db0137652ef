// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program without a mouse: the Tab order of every page with and without
// a formula chosen, the formula chosen by keys, the menu bar by F10 and a
// tap of Alt, the Help window's link by Tab and Enter, and a focus that is
// drawn plainly wherever it is, at once in a window opened by keys.
#include <QAction>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

#include "widgets/fields/text_field.h"
#include "forms/help_window.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/fresh_main_window_test.h"
#include "support/mail_catcher.h"
#include "support/modal_windows.h"
#include "widgets/look/readable_colour.h"

namespace {

// The pixels that differ by at least 3:1 between two images of one widget:
// what WCAG asks of a focus mark against the same pixels unmarked.
int MarkPixels(const QImage& marked, const QImage& plain) {
    int count = 0;
    for (int y = 0; y < std::min(marked.height(), plain.height()); ++y) {
        for (int x = 0; x < std::min(marked.width(), plain.width()); ++x) {
            count += ContrastRatio(marked.pixelColor(x, y), plain.pixelColor(x, y)) >= 3;
        }
    }
    return count;
}

// The widget as its window shows it, on what its parents paint, once the
// style's animations have come to rest (Adwaita fades a field's focus).
QImage Shown(QWidget* widget) {
    QWidget* window = widget->window();
    const QRect area(widget->mapTo(window, QPoint()), widget->size());
    QImage image = window->grab(area).toImage();
    int still = 0;
    for (int i = 0; i < 60 && still < 2; ++i) {
        QTest::qWait(50);
        const QImage again = window->grab(area).toImage();
        still = again == image ? still + 1 : 0;
        image = again;
    }
    return image;
}

// The pixels of the widget that its keyboard focus mark changes plainly: the
// widget as shown, against the same with the window's focus display off.
int FocusFramePixels(QWidget* widget) {
    QWidget* window = widget->window();
    const bool shown = window->testAttribute(Qt::WA_KeyboardFocusChange);
    const QImage marked = Shown(widget);
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage plain = Shown(widget);
    window->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    return MarkPixels(marked, plain);
}

// The pixels of a field that its focus mark changes plainly: the field
// focused, against the same with the focus on `elsewhere` for a moment. A
// field shows its focus however it got it, as in every style.
int FieldMarkPixels(QWidget* field, QWidget* elsewhere) {
    const QImage marked = Shown(field);
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage plain = Shown(field);
    field->setFocus(Qt::TabFocusReason);
    return MarkPixels(marked, plain);
}

// The options of each page, its first row and its keyboard order with no
// option chosen: the first option stands for the box.
struct TPage {
    int firstOption;
    QStringList order;
};
const QList<TPage> kPages{
    {1, {"RadioButton1", "Edit1", "Edit2", "Edit3", "Edit4", "Button1", "tabs"}},
    {4, {"RadioButton4", "Edit8", "Edit5", "Edit6", "Edit7", "Button2", "tabs"}},
    {7, {"Edit9", "Edit10", "Edit11", "RadioButton7", "Edit12", "Button3", "tabs"}},
    {10, {"Edit13", "Edit14", "Edit15", "RadioButton10", "Edit16", "Button4", "tabs"}},
};

}  // namespace

class KeyboardTest : public FreshMainWindowTest {
    Q_OBJECT

    MailCatcher mail_;

    QMenuBar* Bar() { return Find<QMenuBar>("MainMenu1"); }
    QMenu* Menu() { return Find<QMenu>("N1"); }

    // A key through the window system, as the user types it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form()->windowHandle(), key, modifiers);
    }
    QStringList Walk(Qt::Key key, qsizetype steps) {
        QStringList seen;
        for (qsizetype i = 0; i < steps; ++i) {
            Key(key);
            seen << FocusName();
        }
        return seen;
    }
    QStringList Checked() {
        QStringList checked;
        for (int n = 1; n <= 12; ++n) {
            if (Radio(n)->isChecked()) checked << Radio(n)->objectName();
        }
        return checked;
    }

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("mailto", &mail_, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("mailto"); }

    // The whole Tab order of each page, from the tab strip round to it and
    // back, on a fresh window and after each option is chosen by keys or by
    // the mouse: with nothing chosen the box is one stop, on its first
    // option; once chosen, only the chosen option is.
    void tabOrderOfEveryPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("option");  // 0: none; 1 to 3: that option of the page
        QTest::addColumn<bool>("byKeys");
        for (int page = 0; page < 4; ++page) {
            QTest::addRow("page %d, fresh", page + 1) << page << 0 << false;
            for (int option = 1; option <= 3; ++option) {
                QTest::addRow("page %d, option %d by keys", page + 1, option) << page << option << true;
                QTest::addRow("page %d, option %d clicked", page + 1, option) << page << option << false;
            }
        }
    }
    void tabOrderOfEveryPage() {
        QFETCH(int, page);
        QFETCH(int, option);
        QFETCH(bool, byKeys);
        const TPage& designed = kPages[page];
        QTabBar* tabs = Pages()->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < page; ++i) Key(Qt::Key_Right);
        QCOMPARE(Pages()->currentIndex(), page);
        QCOMPARE(FocusName(), QString("tabs"));

        QStringList order = designed.order;
        const QString first = QString("RadioButton%1").arg(designed.firstOption);
        if (option > 0) {
            const QString chosen = QString("RadioButton%1").arg(designed.firstOption + option - 1);
            if (byKeys) {
                // Tab to the box, Space chooses the first option, Down the next.
                Walk(Qt::Key_Tab, order.indexOf(first) + 1);
                QCOMPARE(FocusName(), first);
                Key(Qt::Key_Space);
                for (int i = 1; i < option; ++i) Key(Qt::Key_Down);
                QCOMPARE(FocusName(), chosen);
                tabs->setFocus(Qt::TabFocusReason);
            } else {
                QTest::mouseClick(Find<QRadioButton>(chosen), Qt::LeftButton);
                tabs->setFocus(Qt::TabFocusReason);
            }
            QCOMPARE(Checked(), QStringList{chosen});
            order.replace(order.indexOf(first), chosen);
        }
        QCOMPARE(Walk(Qt::Key_Tab, order.size()), order);
        QStringList back = order;
        back.removeLast();
        std::reverse(back.begin(), back.end());
        back << "tabs";
        QCOMPARE(Walk(Qt::Key_Backtab, back.size()), back);
        // Walking chose nothing.
        QCOMPARE(Checked().size(), option > 0 ? 1 : 0);
    }

    // The focus on an option chooses nothing; Space chooses it, and the
    // arrows move the choice round the box, wrapping.
    void keysChooseTheFormula_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("focus");
        QTest::newRow("focus alone") << QList<int>{} << ""
                                     << "RadioButton1";
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << "RadioButton1"
                               << "RadioButton1";
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "RadioButton2"
                              << "RadioButton2";
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << "RadioButton2"
                               << "RadioButton2";
        QTest::newRow("Up wraps") << QList<int>{Qt::Key_Up} << "RadioButton3"
                                  << "RadioButton3";
        QTest::newRow("Left wraps") << QList<int>{Qt::Key_Left} << "RadioButton3"
                                    << "RadioButton3";
        QTest::newRow("Down three times wraps")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "RadioButton1"
            << "RadioButton1";
        QTest::newRow("Space, then Space again") << QList<int>{Qt::Key_Space, Qt::Key_Space} << "RadioButton1"
                                                 << "RadioButton1";
    }
    void keysChooseTheFormula() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QFETCH(QString, focus);
        Pages()->tabBar()->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("RadioButton1"));
        for (const int key : keys) Key(Qt::Key(key));
        QCOMPARE(Checked(), chosen.isEmpty() ? QStringList{} : QStringList{chosen});
        QCOMPARE(FocusName(), focus);
    }

    // A calculation with the keyboard alone: values typed, the formula
    // chosen, "Расчитать" pressed with Space.
    void calculationByKeysAlone() {
        Pages()->tabBar()->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Right);  // "Напряжение"
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("RadioButton4"));
        Key(Qt::Key_Space);  // U = IR
        Walk(Qt::Key_Tab, 2);
        QCOMPARE(FocusName(), QString("Edit5"));
        TypeText(Edit(5), "2");
        Key(Qt::Key_Tab);
        TypeText(Edit(6), "5");
        Walk(Qt::Key_Tab, 2);
        QCOMPARE(FocusName(), QString("Button2"));
        Key(Qt::Key_Space);
        QCOMPARE(Edit(8)->text(), QString("10"));
    }

    // A tap of Alt and F10 open the menu bar with "Меню" highlighted, from a
    // field and from the tab strip; Escape leaves it, the focus back where
    // it was.
    void menuBarByKeys_data() {
        QTest::addColumn<bool>("fromField");
        QTest::newRow("from a field") << true;
        QTest::newRow("from the tab strip") << false;
    }
    void menuBarByKeys() {
        QFETCH(bool, fromField);
        QWidget* start = fromField ? static_cast<QWidget*>(Edit(2)) : Pages()->tabBar();
        start->setFocus(Qt::TabFocusReason);
        QAction* menu = Menu()->menuAction();

        QTest::keyPress(Form()->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(Form()->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(FocusName(), QString("menu bar"));
        QCOMPARE(Bar()->activeAction(), menu);
        QVERIFY(!Menu()->isVisible());
        Key(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(Bar()->activeAction(), nullptr);

        // Alt then Down: the menu opens on "О программе"; Escape twice leaves.
        QTest::keyPress(Form()->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(Form()->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        Key(Qt::Key_Down);
        QTRY_VERIFY(Menu()->isVisible());
        QCOMPARE(Menu()->activeAction(), Find<QAction>("N3"));
        QTest::keyClick(Menu(), Qt::Key_Escape);
        QTRY_VERIFY(!Menu()->isVisible());
        QCOMPARE(Bar()->activeAction(), menu);
        QTest::keyClick(Bar(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), start);

        // F10: the menu opens under "Меню"; Escape closes it, Escape leaves.
        Key(Qt::Key_F10);
        QTRY_VERIFY(Menu()->isVisible());
        QCOMPARE(Bar()->activeAction(), menu);
        QTest::keyClick(Menu(), Qt::Key_Escape);
        QTRY_VERIFY(!Menu()->isVisible());
        QTest::keyClick(Bar(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(Bar()->activeAction(), nullptr);
    }

    // Alt with another key between its press and release is no tap: the
    // menu bar stays as it was and the field gets no letter.
    void altWithAKeyBetweenIsNoTap() {
        Edit(1)->setFocus(Qt::TabFocusReason);
        TypeText(Edit(1), "12");
        QTest::keyPress(Form()->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(Form()->windowHandle(), Qt::Key_M, Qt::AltModifier);
        QTest::keyRelease(Form()->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(FocusName(), QString("Edit1"));
        QCOMPARE(Bar()->activeAction(), nullptr);
        QCOMPARE(Edit(1)->text(), QString("12"));
    }

    // The highlighted "Меню" is drawn in the highlight colour, in every style.
    void highlightedMenuIsDrawnInTheHighlightColour() {
        const QColor highlight = Bar()->palette().color(QPalette::Highlight);
        auto highlighted = [&] {
            const QImage image = Bar()->grab(Bar()->actionGeometry(Menu()->menuAction())).toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == highlight.rgb();
            }
            return count * 2 > image.width() * image.height();
        };
        QVERIFY(!highlighted());
        Edit(1)->setFocus(Qt::TabFocusReason);
        QTest::keyPress(Form()->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(Form()->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(highlighted());
        Key(Qt::Key_Escape);
        QVERIFY(!highlighted());
    }

    // No control shows the focus before any key; from the first key press
    // the tab strip, an option and a button all draw the focus frame.
    void focusIsDrawnFromTheFirstKeyPress() {
        QTabBar* tabs = Pages()->tabBar();
        tabs->setFocus(Qt::OtherFocusReason);
        Form()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QCOMPARE(FocusFramePixels(tabs), 0);
        Key(Qt::Key_Right);
        QCOMPARE(FocusName(), QString("tabs"));
        QVERIFY(FocusFramePixels(tabs) > 20);
        Key(Qt::Key_Left);
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("RadioButton1"));
        QVERIFY(FocusFramePixels(Radio(1)) > 20);
        QCOMPARE(FocusFramePixels(Radio(2)), 0);
    }

    // Every kind of stop shows its keyboard focus plainly, by at least 3:1
    // against the same pixels unmarked and all round: at least as many such
    // pixels as the control is wide and high together (a field's frame is
    // twice as thick, for a mark that the style's border does not swallow).
    void everyStopIsPlainlyMarked_data() {
        QTest::addColumn<int>("tabs");
        QTest::newRow("tab strip") << 0;
        QTest::newRow("option") << 1;
        QTest::newRow("field") << 2;
        QTest::newRow("result field") << 5;
        QTest::newRow("button") << 6;
    }
    void everyStopIsPlainlyMarked() {
        QFETCH(int, tabs);
        QTabBar* bar = Pages()->tabBar();
        bar->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_Right);
        Key(Qt::Key_Left);
        Walk(Qt::Key_Tab, tabs);
        QWidget* stop = QApplication::focusWidget();
        QVERIFY(stop != nullptr);
        int pixels = 0, least = 0;
        if (stop == bar) {
            pixels = FocusFramePixels(bar);
            least = bar->tabRect(0).width() + bar->tabRect(0).height();
        } else if (qobject_cast<TTextField*>(stop)) {
            pixels = FieldMarkPixels(stop, bar);
            least = 2 * (stop->width() + stop->height());
        } else {
            pixels = FocusFramePixels(stop);
            least = stop->width() + stop->height();
        }
        QVERIFY2(pixels >= least,
                 qPrintable(
                     QString("%1: %2 plainly marked pixels, %3 wanted").arg(FocusName()).arg(pixels).arg(least)));
    }

    // About opened by keys (F10, then Enter on its item) shows where its
    // focus is at once; opened by the mouse, it waits for a key, as every
    // window does.
    void aboutShowsItsFocusAtOnceWhenOpenedByKeys_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("F10 and Enter") << true;
        QTest::newRow("clicked") << false;
    }
    void aboutShowsItsFocusAtOnceWhenOpenedByKeys() {
        QFETCH(bool, byKeys);
        QAction* about = Find<QAction>("N3");
        QString focus;
        QStyle::State state;
        int marked = -1, least = 0;
        const auto inside = [&](QWidget* window) {
            // Transient for the main window, an information window counts as
            // active (QWindow::isActive) while the main window still is.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(window->isAncestorOf(QApplication::focusWidget()), 5000);
            focus = FocusName();
            auto* close = FindControl<QPushButton>(window, "Button1");
            QStyleOptionButton option;
            option.initFrom(close);
            state = option.state;
            marked = FocusFramePixels(close);
            least = close->width() + close->height();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        };
        const Opener menu(byKeys ? "F10, then Enter on the menu item N3" : "a click on the menu item N3", [&] {
            if (byKeys) {
                Key(Qt::Key_F10);
                QTRY_VERIFY(Menu()->isVisible());
                if (Menu()->activeAction() == nullptr) QTest::keyClick(Menu(), Qt::Key_Down);
                QCOMPARE(Menu()->activeAction(), about);
                QTest::keyClick(Menu(), Qt::Key_Return);
            } else {
                // As a hand does: onto the title, a click, onto the item, a
                // click. A menu takes no click that came without the pointer
                // moving there (from Qt 6.8 on).
                const QPoint title = Bar()->actionGeometry(Menu()->menuAction()).center();
                PointerOnto(Bar(), title);
                QTest::mouseClick(Bar(), Qt::LeftButton, {}, title);
                QTRY_VERIFY(Menu()->isVisible());
                const QPoint item = Menu()->actionGeometry(about).center();
                PointerOnto(Menu(), item);
                QTRY_COMPARE(Menu()->activeAction(), about);
                QTest::mouseClick(Menu(), Qt::LeftButton, {}, item);
            }
        });
        Edit(1)->setFocus(Qt::TabFocusReason);
        if (!OpenModal(menu, inside)) return;
        QCOMPARE(focus, QString("Button1"));
        const QStyle::State shown = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        QCOMPARE(state & shown, byKeys ? shown : QStyle::State_HasFocus);
        if (byKeys) {
            QVERIFY2(marked >= least,
                     qPrintable(QString("%1 plainly marked pixels, %2 wanted").arg(marked).arg(least)));
        } else {
            QCOMPARE(marked, 0);
        }
    }

    // The Help window: "Закрыть" first, Tab to the link (drawn with the focus
    // frame), Enter, Return or Space there opens one mail message, Tab back
    // to "Закрыть"; Escape closes nothing.
    void helpLinkByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void helpLinkByKeys() {
        QFETCH(int, key);
        mail_.urls.clear();
        QStringList order;
        int framed = -1, unframed = -1;
        bool openAfterEscape = false;
        const bool opened = OpenModal(MenuItem(Form(), "N4"), [&](QWidget* window) {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 5000);
            // The window system may hand over the focus after the activation.
            QTRY_VERIFY_WITH_TIMEOUT(window->isAncestorOf(QApplication::focusWidget()), 5000);
            auto* link = FindControl<QLabel>(window, "Label4");
            order << FocusName();
            unframed = FocusFramePixels(link);
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            order << FocusName();
            framed = FocusFramePixels(link);
            QTest::keyClick(window->windowHandle(), Qt::Key(key));
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            openAfterEscape = window->isVisible();
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            order << FocusName();
            QTest::keyClick(window->windowHandle(), Qt::Key_Backtab);
            order << FocusName();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        if (!opened) return;
        QCOMPARE(order, (QStringList{"Button1", "Label4", "Button1", "Label4"}));
        QCOMPARE(unframed, 0);
        QVERIFY2(framed > 20, qPrintable(QString::number(framed)));
        QVERIFY(openAfterEscape);
        QCOMPARE(mail_.urls, QList<QUrl>{THelpWindow::ContactUrl()});
    }
};

VENTAR_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
