// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The About and Help windows: opened from the menu, modal, closed every way
// but Escape, and the Help window's e-mail link.
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "widgets/windows/activation_keeper.h"
#include "widgets/fields/text_field.h"
#include "widgets/look/readable_colour.h"
#include "forms/main_window.h"
#include "forms/about_window.h"
#include "forms/contacts.h"
#include "forms/help_window.h"
#include "forms/program_windows.h"
#include "forms/version.h"
#include "support/mail_catcher.h"
#include "support/designed_forms.h"
#include "support/modal_windows.h"

namespace {

// The designed colour of a label as its window shows it: as designed on a
// light window, a lighter tone of it on a dark one.
QColor ShownColour(const QWidget* label, const QWidget* designedForm) {
    // The label's object name picks its entry in the designed form. The background is read from
    // the parent's live palette, so the expected colour follows the theme the test runs under.
    return ReadableColour(DesignedColour(designedForm, qPrintable(label->objectName())),
                          label->parentWidget()->palette().color(QPalette::Window));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and the tests share the main,
// About and Help windows, so what one test changes the next can meet. What a test sees while a
// modal window is open mostly goes into locals that are compared after the window has closed, so a
// failed comparison does not leave it open.
class InfoWindowsTest : public QObject {
    Q_OBJECT

    MailCatcher mail_;

    // Maps a menu item's object name to the window it opens: "N3" gives the About window, any
    // other name the Help window. The cast gives both branches of the conditional one type.
    static TInformationWindow* Window(const QString& item) {
        return item == "N3" ? static_cast<TInformationWindow*>(AboutWindow()) : HelpWindow();
    }

private slots:
    void initTestCase() {
        // From here each mailto URL opened through QDesktopServices goes to the "open" slot of
        // mail_ instead of a mail program, which lets the link tests count the messages.
        QDesktopServices::setUrlHandler("mailto", &mail_, "open");
        MainWindow()->show();
        // Later tests check the focus and the active window, which mean nothing until the window
        // system has made the main window active.
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    }
    // The handler is registered by pointer, and mail_ goes away with this object, so the
    // registration has to end first.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("mailto"); }

    // A row holds the menu item's object name, the window's caption, its designed position, and
    // the texts of Label1 to Label4 in that order.
    void windowsAsDesigned_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("About") << "N3"
                               << "О программе" << DesignedPosition(DesignedAboutForm())
                               << QStringList{"О программе", QString("Версия программы: ") + kProgramVersion,
                                              "Выпущена: 30.03.2009",
                                              "Разработчик: " + QString::fromUtf8(kDeveloperName)};
        QTest::newRow("Help") << "N4"
                              << "Справка" << DesignedPosition(DesignedHelpForm())
                              << QStringList{QString("Вентар  v.") + kProgramVersion,
                                             "ICQ: " + QString::fromUtf8(kIcqNumber),
                                             "e-mail:", QString::fromUtf8(kContactEmail)};
    }
    void windowsAsDesigned() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        QFETCH(QStringList, texts);
        // The main window's place does not matter.
        MainWindow()->move(400, 50);
        // Filled in while the window is open. mainActive starts as true, the failing value, so the
        // test cannot pass on it unless the callback ran to its end.
        QString shownCaption, focus;
        QPoint shownAt;
        QStringList shownTexts;
        bool mainActive = true;
        OpenModal(MenuItem(MainWindow(), item), [&](QWidget* window) {
            shownCaption = window->windowTitle();
            QVERIFY(window->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
            // A window of fixed size has equal minimum and maximum sizes, so a difference means
            // the user can resize it.
            QVERIFY(window->minimumSize() != window->maximumSize());
            shownAt = window->pos();
            // A missing label adds nothing, so the list comes out shorter than the four expected
            // texts and the comparison below fails instead of a null pointer being read.
            for (int i = 1; i <= 4; ++i) {
                if (auto* label = window->findChild<QLabel*>(QString("Label%1").arg(i)))
                    shownTexts << label->text();
            }
            // The window system may hand over the activation after the window shows.
            QTRY_VERIFY_WITH_TIMEOUT(window->isAncestorOf(QApplication::focusWidget()), 5000);
            focus = FocusName();
            mainActive = MainWindow()->isActiveWindow();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the main window at (400, 50) for the tests after it.
        MainWindow()->move(DesignedPosition(DesignedMainForm()));
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownAt, place);
        QCOMPARE(shownTexts, texts);
        QCOMPARE(focus, QString("Button1"));
        QVERIFY(!mainActive);
    }

    // A Wayland compositor may send a window away where the program cannot
    // bring it back: a modal window there offers no minimize box.
    void minimizeBoxOnlyWhereTheWindowCanComeBack_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("minimize");
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("Windows") << "windows" << true;
        QTest::newRow("offscreen") << "offscreen" << true;
        QTest::newRow("Wayland") << "wayland" << false;
    }
    // The platform name is passed as an argument, so the rule for each platform is checked on
    // whichever one the tests run. The other three hints must be present in every row, Wayland
    // included.
    void minimizeBoxOnlyWhereTheWindowCanComeBack() {
        QFETCH(QString, platform);
        QFETCH(bool, minimize);
        const Qt::WindowFlags flags = InformationWindowFlags(platform);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimize);
        QVERIFY(
            flags.testFlags(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    }

    // The compositor's close request to the main window, as Qt passes it
    // (QWindow::close), waits for the open window instead of ending the
    // program under it.
    void mainWindowCloseWaitsWhileOpen() {
        // Both flags start at the value that fails, so a callback that never ran cannot pass for a
        // refused close.
        bool closed = true;
        bool stillOpen = false;
        OpenModal(MenuItem(MainWindow(), "N3"), [&](QWidget* window) {
            // QWindow::close returns false when the close event is ignored, which is how the main
            // window's refusal shows here.
            closed = MainWindow()->windowHandle()->close();
            stillOpen = window->isVisible() && QApplication::activeModalWidget() == window;
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        QVERIFY(!closed);
        QVERIFY(stillOpen);
        QVERIFY(MainWindow()->isVisible());
    }

    // Reads the labels without showing either window, so the font, colours, cursor and focus
    // policy must be in place before the first showing.
    void aboutTitleIsBoldMaroonAndLinkIsNavyUnderlined() {
        auto* title = AboutWindow()->findChild<QLabel*>("Label1");
        QCOMPARE(title->font().pixelSize(), DesignedPixelSize(DesignedAboutForm(), "Label1"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->palette().color(QPalette::WindowText), ShownColour(title, DesignedAboutForm()));
        auto* link = HelpWindow()->findChild<QLabel*>("Label4");
        QVERIFY(link->font().bold());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), ShownColour(link, DesignedHelpForm()));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->focusPolicy(), Qt::TabFocus);  // a Tab stop, not taken by a click
    }

    // Two windows times four ways give eight rows. The number in "way" is the case that the test's
    // switch carries out.
    void everyWayOfClosingGivesCancelAndOnlyHides_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("way");
        for (const char* item : {"N3", "N4"}) {
            QTest::addRow("%s Закрыть clicked", item) << item << 0;
            QTest::addRow("%s Enter on Закрыть", item) << item << 1;
            QTest::addRow("%s Space on Закрыть", item) << item << 2;
            QTest::addRow("%s close box or Alt+F4", item) << item << 3;
        }
    }
    void everyWayOfClosingGivesCancelAndOnlyHides() {
        QFETCH(QString, item);
        QFETCH(int, way);
        TInformationWindow* form = Window(item);
        // A QPointer turns null when its widget is deleted, so it tells a window that was only
        // hidden from one that was destroyed.
        QPointer<QWidget> alive = form;
        int result = -1;
        // ShowModal is called directly, not through the menu, because the test needs its return
        // value.
        const Opener showing("ShowModal() of " + form->objectName(), [&] { result = form->ShowModal(); });
        const bool opened = OpenModal(showing, [&](QWidget* window) {
            auto* close = window->findChild<QPushButton*>("Button1");
            switch (way) {
            case 0: QTest::mouseClick(close, Qt::LeftButton); break;
            case 1: QTest::keyClick(close, Qt::Key_Return); break;
            case 2: QTest::keyClick(close, Qt::Key_Space); break;
            // QWidget::close sends the same close event that the window system's close box and
            // Alt+F4 lead to.
            case 3: window->close(); break;
            }
        });
        // Without an opened window there is no result to judge, and result may still be -1.
        if (!opened) return;
        QCOMPARE(result, mrCancel);
        QVERIFY(alive);
        QVERIFY(!form->isVisible());
    }

    void escapeDoesNotClose() {
        bool openAfterEscape = false;
        OpenModal(MenuItem(MainWindow(), "N3"), [&](QWidget* window) {
            // Escape goes first to the button, as when it has the focus, and then to the window
            // itself, so a handler at either level would be noticed.
            QTest::keyClick(window->findChild<QPushButton*>("Button1"), Qt::Key_Escape);
            QTest::keyClick(window, Qt::Key_Escape);
            openAfterEscape = window->isVisible();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        QVERIFY(openAfterEscape);
    }

    void mainWindowTakesNoInputWhileOpenAndIsRestoredAfter() {
        auto* field = MainWindow()->findChild<TTextField*>("Edit2");
        auto* pages = MainWindow()->findChild<QTabWidget*>("PageControl2");
        pages->setCurrentIndex(0);
        // A known value: if the key 7 sent below reached the field, its text would no longer be
        // "42".
        field->setText("42");
        field->setFocus();
        QString typedWhileOpen;
        bool noOtherWindow = false;
        OpenModal(MenuItem(MainWindow(), "N4"), [&](QWidget* window) {
            // Through the window system, as the user's input comes; a
            // calculation reached here would open a notice and fail the test.
            QWindow* main = MainWindow()->windowHandle();
            QTest::keyClick(main, Qt::Key_7);
            auto* button = MainWindow()->findChild<QPushButton*>("Button1");
            // The event is sent to the main window's QWindow, so the button's centre has to be
            // given in the main window's coordinates.
            QTest::mouseClick(main, Qt::LeftButton, {}, button->mapTo(MainWindow(), button->rect().center()));
            QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(20, 9));  // the menu bar
            // Lets events still in the queue be handled before the field and the menu are read;
            // otherwise late input could go unnoticed.
            QTest::qWait(20);
            typedWhileOpen = field->text();
            noOtherWindow =
                QApplication::activeModalWidget() == window && !MainWindow()->findChild<QMenu*>("N1")->isVisible();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        QCOMPARE(typedWhileOpen, QString("42"));
        QVERIFY(noOtherWindow);
        // The window system may return the activation some time after the close, so this waits for
        // it. The focus is compared only afterwards, since focusWidget() is null while no window
        // of the program is active.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainWindow()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QCOMPARE(field->text(), QString("42"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(MainWindow()->isEnabled());
    }

    // Another program became active while the window was open: closing it
    // does not take the activation back to the main window.
    void anotherProgramActiveMeanwhileKeepsTheActivation() {
#ifdef Q_OS_WIN
        QSKIP("Windows decides the activation itself: a program cannot hand it to another by pretending");
#endif
        // Starts as the main window, the failing answer, so the null expected below can only come
        // from the callback.
        QWidget* activeAfterClose = MainWindow();
        OpenModal(MenuItem(MainWindow(), "N3"), [&](QWidget* window) {
            TellQtTheActiveWindow(nullptr);  // the program no longer has the activation
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
            // Read right after the close request, to catch an activation made at once. The reading
            // after the 50 ms wait catches one made later from the event loop.
            activeAfterClose = QApplication::activeWindow();
        });
        QTest::qWait(50);
        const QWidget* activeLater = QApplication::activeWindow();
        // Activated again before the comparisons, so that a failure here does not leave the
        // following tests without an active main window.
        MainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        QCOMPARE(activeAfterClose, static_cast<QWidget*>(nullptr));
        QCOMPARE(activeLater, static_cast<const QWidget*>(nullptr));
    }

    // The first showing moves and resizes the window, the second only reads it. Both values must
    // outlast the hiding in between.
    void movedWindowReopensWhereItWasLeft() {
        OpenModal(MenuItem(MainWindow(), "N3"), [](QWidget* window) {
            window->move(300, 200);
            window->resize(260, 220);
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        QPoint place;
        QSize size;
        OpenModal(MenuItem(MainWindow(), "N3"), [&](QWidget* window) {
            place = window->pos();
            size = window->size();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        QCOMPARE(place, QPoint(300, 200));
        QCOMPARE(size, QSize(260, 220));
    }

    // "gesture" is the case in the test's switch, "messages" the number of mailto URLs it should
    // open. A double click counts as one message, two clicks further apart as two.
    void linkClickOpensOneMailMessage_data() {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<int>("messages");
        QTest::newRow("click") << 0 << 1;
        QTest::newRow("two separate clicks") << 1 << 2;
        QTest::newRow("double click") << 2 << 1;
        QTest::newRow("released outside the link") << 3 << 0;
        QTest::newRow("right button") << 4 << 0;
    }
    void linkClickOpensOneMailMessage() {
        QFETCH(int, gesture);
        QFETCH(int, messages);
        // mail_ is shared by all rows. Without clearing, the message from "click" would be added
        // to the two of the next row, giving 3 instead of 2.
        mail_.urls.clear();
        bool stillOpen = false;
        OpenModal(MenuItem(MainWindow(), "N4"), [&](QWidget* window) {
            // Through the window system, which also tells a double click.
            auto* link = window->findChild<QLabel*>("Label4");
            QWindow* handle = window->windowHandle();
            const QPoint inside = link->mapTo(window, link->rect().center());
            // A point 20 pixels past the link's right edge at half its height, in window
            // coordinates.
            const QPoint outside = link->mapTo(window, QPoint(link->width() + 20, link->height() / 2));
            switch (gesture) {
            case 0: QTest::mouseClick(handle, Qt::LeftButton, {}, inside); break;
            case 1:
                QTest::mouseClick(handle, Qt::LeftButton, {}, inside);
                // The delay comes before the second click and exceeds the double-click interval:
                // with an interval of 400 ms it is 450 ms, so Qt sees two single clicks.
                QTest::mouseClick(handle, Qt::LeftButton, {}, inside, QApplication::doubleClickInterval() + 50);
                break;
            case 2: QTest::mouseDClick(handle, Qt::LeftButton, {}, inside); break;
            case 3:
                // The press lands on the link and the release beside it, the usual way to take
                // back a click, so no message is expected.
                QTest::mousePress(handle, Qt::LeftButton, {}, inside);
                QTest::mouseMove(handle, outside);
                QTest::mouseRelease(handle, Qt::LeftButton, {}, outside);
                break;
            case 4: QTest::mouseClick(handle, Qt::RightButton, {}, inside); break;
            }
            stillOpen = window->isVisible();
            qobject_cast<TInformationWindow*>(window)->CloseRequest();
        });
        QVERIFY(stillOpen);
        QCOMPARE(mail_.urls.size(), messages);
        for (const QUrl& url : mail_.urls) QCOMPARE(url, THelpWindow::ContactUrl());
    }

    // Whatever the configured address holds, the mail program is handed one
    // recipient and no subject, copies, body or fragment: the address is the
    // URL's path alone, as the mail program reads it back from the text.
    void contactAddressCannotAddMessageFields_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "ventar@example.org";
        QTest::newRow("a subject after '?'") << "ventar@example.org?subject=Hello";
        QTest::newRow("copies and a body after '?' and '&'") << "ventar@example.org?cc=x@example.com&body=hi";
        QTest::newRow("'&cc=' without a '?'") << "ventar@example.org&cc=x@example.com";
        // An address that already looks encoded must come back literally. Its percent sign has to
        // be encoded itself, "%3F" travelling as "%253F", or decoding would yield a "?" and change
        // the address.
        QTest::newRow("an encoded '?'") << "ventar@example.org%3Fsubject=Hello";
        QTest::newRow("an encoded '?' in lower case") << "ventar@example.org%3fbcc=x@example.com";
        QTest::newRow("a lone percent sign") << "100%@example.org";
        QTest::newRow("a fragment") << "ventar@example.org#subject=Hello";
        QTest::newRow("a new line with a header") << "ventar@example.org\nBcc: x@example.com";
        QTest::newRow("CR LF with a header") << "ventar@example.org\r\nSubject: Hello";
        QTest::newRow("an encoded new line") << "ventar@example.org%0D%0ABcc:%20x@example.com";
        QTest::newRow("a second mailto: prefix") << "mailto:ventar@example.org";
        QTest::newRow("a mailto: prefix with a query") << "mailto:x@example.com?subject=Hello";
        QTest::newRow("spaces") << "ventar @ example.org";
        QTest::newRow("a comma adding a recipient") << "ventar@example.org,x@example.com";
        QTest::newRow("non-ASCII") << "почта@пример.рф";
    }
    void contactAddressCannotAddMessageFields() {
        QFETCH(QString, address);
        const QUrl url = MailUrl(address);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QString("mailto"));
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        // A mailto URL has no authority part, so an address split into user and host at the "@"
        // would show up here.
        QVERIFY(url.host().isEmpty());
        QCOMPARE(url.path(QUrl::FullyDecoded), address);
        // The mail program gets the text: read back, it holds the same.
        const QUrl received(QString::fromLatin1(url.toEncoded()), QUrl::StrictMode);
        // StrictMode refuses malformed text instead of repairing it, so a stray "%" or a raw space
        // left in the encoded form fails here, and the message prints that form.
        QVERIFY2(received.isValid(), url.toEncoded().constData());
        QCOMPARE(received.scheme(), QString("mailto"));
        QVERIFY2(!received.hasQuery(), url.toEncoded().constData());
        QVERIFY2(!received.hasFragment(), url.toEncoded().constData());
        QCOMPARE(received.path(QUrl::FullyDecoded), address);
    }

    void contactLinkUsesTheConfiguredAddress() {
        const QString configured = QString::fromUtf8(kContactEmail);
        // Ties the link to the rules tested above: its URL must equal what MailUrl makes of the
        // configured address, while the label shows that address unencoded.
        QCOMPARE(THelpWindow::ContactUrl(), MailUrl(configured));
        QCOMPARE(HelpWindow()->findChild<QLabel*>("Label4")->text(), configured);
    }

    // Last: once the application is told to quit, no later event loop runs.
    void quittingWhileOpenEndsTheShowingAsCancel() {
        int result = -1;
        const Opener showing("ShowModal() of Form4", [&] { result = HelpWindow()->ShowModal(); });
        // exit() ends the running event loops, the modal one included, without any close request
        // to the window. ShowModal must still return mrCancel and leave the window hidden.
        if (!OpenModal(showing, [](QWidget*) { QCoreApplication::exit(0); })) return;
        QCOMPARE(result, mrCancel);
        QVERIFY(!HelpWindow()->isVisible());
    }
};

VENTAR_UI_TEST_MAIN(InfoWindowsTest)
#include "info_windows_test.moc"
