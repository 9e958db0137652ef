// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the main window, asked through QAccessible
// as an assistive technology asks; and Qt's own texts in Russian.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "widgets/fields/text_field.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/fresh_main_window_test.h"

// Compares the names, descriptions, label relations and menu texts that the main window's controls
// expose with expected strings. Two tests are table-driven: a _data slot lists object names with
// the expected reading, and its partner finds the control through the base class and asks its
// accessible interface. The field and option tests share Spoken for that. The menu and tab strip
// tests read the live action texts and button names instead, the menu one needing the event loop
// to run.
class AccessibilityTest : public FreshMainWindowTest {
    Q_OBJECT

    static QString Spoken(QObject* object, QAccessible::Text text) {
        // An object without an interface gives a placeholder that matches no expected name, so the
        // comparison fails with a readable text instead of a null access.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(text) : QString("(not accessible)");
    }
    // Object names of the labels that the reader announces as labelling it
    // (Qt adds the enclosing group box of its own accord).
    static QStringList LabelsOf(QObject* object) {
        QStringList names;
        // Needs an object that has an interface: the field test compares the name first, and a
        // failed QCOMPARE leaves the test before this is reached.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
            if (qobject_cast<QLabel*>(other->object())) names << other->object()->objectName();
        }
        // The relations come in no promised order. Sorting is by text, not by number, so the
        // expected lists must be too: Edit8 expects "Label10" before "Label9".
        names.sort();
        return names;
    }

private slots:
    void fieldsAreNamedByTheirRow_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("labels");
        const QString input = "Введите данные";
        const QString result = "Результат";
        // The field's object name doubles as the row's tag, so a failure names the control.
        const auto row = [](const char* field, const char* name, const QString& box, QStringList labels) {
            QTest::newRow(field) << field << name << box << labels;
        };
        row("Edit1", "Напряжение U, вольт", input, {"Label1", "Label3"});  // "В." loses its dot
        row("Edit2", "Сопротивление R, ом", input, {"Label2", "Label4"});
        row("Edit3", "Мощность P, ватт", input, {"Label5", "Label6"});
        row("Edit4", "Сила тока I, ампер", result, {"Label7", "Label8"});  // Latin A
        row("Edit5", "Сила тока I, ампер", input, {"Label11", "Label13"});  // Cyrillic А
        row("Edit6", "Сопротивление R, ом", input, {"Label12", "Label14"});
        row("Edit7", "Мощность P, ватт", input, {"Label15", "Label16"});
        row("Edit8", "Напряжение U, вольт", result, {"Label10", "Label9"});
        row("Edit9", "Напряжение U, вольт", input, {"Label17", "Label19"});
        row("Edit10", "Сила тока I, ампер", input, {"Label18", "Label20"});
        row("Edit11", "Мощность P, ватт", input, {"Label21", "Label22"});
        row("Edit12", "Сопротивление R, ом", result, {"Label23", "Label24"});
        row("Edit13", "Напряжение U, вольт", input, {"Label26", "Label28"});
        row("Edit14", "Сила тока I, ампер", input, {"Label27", "Label29"});
        row("Edit15", "Сопротивление R, ом", input, {"Label30", "Label31"});
        row("Edit16", "Мощность P, ватт", result, {"Label33", "Label34"});
    }
    void fieldsAreNamedByTheirRow() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QStringList, labels);
        auto* edit = Find<TTextField>(field);
        QCOMPARE(Spoken(edit, QAccessible::Name), name);
        QCOMPARE(Spoken(edit, QAccessible::Description), box);
        QVERIFY2(LabelsOf(edit) == labels, qPrintable(LabelsOf(edit).join(", ")));
        // Checks the link from the label's side too. A label has a single buddy, so one listed for
        // two fields would fail in one of the rows.
        for (const QString& label : labels) QCOMPARE(Find<QLabel>(label)->buddy(), edit);
    }

    // Within one tab no two fields sound alike.
    void fieldsOfATabHaveDistinctNames() {
        QTabWidget* pages = Find<QTabWidget>("PageControl2");
        for (int page = 0; page < pages->count(); ++page) {
            // A new set for each page, because names do repeat across tabs: Edit3, Edit7 and
            // Edit11 all read as power in watts. Equal names collapse in the set, so three fields
            // with two alike give 2 against 3.
            QSet<QString> names;
            const auto fields = pages->widget(page)->findChildren<TTextField*>();
            for (TTextField* field : fields) names.insert(Spoken(field, QAccessible::Name));
            QCOMPARE(names.size(), fields.size());
        }
    }

    void optionsReadAsTheirFormulas_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::newRow("RadioButton1") << "RadioButton1"
                                      << "I = U/R";
        QTest::newRow("RadioButton2") << "RadioButton2"
                                      << "I = P/U";
        QTest::newRow("RadioButton3") << "RadioButton3"
                                      << "I = Корень (P/R)";
        QTest::newRow("RadioButton4 (double blank)") << "RadioButton4"
                                                     << "U = IR";
        QTest::newRow("RadioButton5") << "RadioButton5"
                                      << "U = P/I";
        QTest::newRow("RadioButton6") << "RadioButton6"
                                      << "U = корень (PR)";
        // The square must be spoken as ² whether the tag notes a separate label, as here, or a
        // plain 2, as for RadioButton9.
        QTest::newRow("RadioButton7 with Label25") << "RadioButton7"
                                                   << "R = P/I²";
        QTest::newRow("RadioButton8") << "RadioButton8"
                                      << "R = U/I";
        QTest::newRow("RadioButton9 plain 2") << "RadioButton9"
                                              << "R = U²/P";
        QTest::newRow("RadioButton10") << "RadioButton10"
                                       << "P = IU";
        QTest::newRow("RadioButton11 plain 2") << "RadioButton11"
                                               << "P = U²/R";
        QTest::newRow("RadioButton12 with Label32") << "RadioButton12"
                                                    << "P = RI²";
    }
    void optionsReadAsTheirFormulas() {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QCOMPARE(Spoken(Find<QRadioButton>(option), QAccessible::Name), name);
    }

    // The standard menu of a field, opened by a real right-click.
    void fieldMenuIsRussian() {
        auto* field = Find<TTextField>("Edit1");
        QStringList texts;
        // Polling from a timer finds the menu even if it runs an event loop of its own and the
        // click below has not returned.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            // Stopped before reading, so that a second tick cannot append the same texts again.
            poll.stop();
            for (QAction* action : menu->actions()) {
                // Qt puts the shortcut after a tab: "&Копировать\tCtrl+C" is kept as
                // "&Копировать", mnemonic mark included.
                if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
            }
            menu->close();
        });
        poll.start();
        // Gives up when no menu appears; the wait below also accepts a stopped timer, and the
        // comparison then shows an empty list.
        QTimer::singleShot(3000, &poll, &QTimer::stop);
        // Sent to the native window, in the form's coordinates: a right-click delivered straight
        // to the widget would produce no context menu event.
        QTest::mouseClick(Form()->windowHandle(), Qt::RightButton, {},
                          field->mapTo(Form(), field->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty() || !poll.isActive(), 3000);
        QCOMPARE(texts, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                     "В&ставить", "Удалить", "Выделить всё"}));
    }

    // The arrows that scroll a tab strip too narrow for its tabs.
    void tabScrollButtonsAreRussian() {
        QStringList names;
        // The buttons are found as children of the tab bar even while hidden, so the strip need
        // not be narrowed first.
        for (QToolButton* button : Find<QTabWidget>("PageControl2")->tabBar()->findChildren<QToolButton*>()) {
            names << button->accessibleName();
        }
        names.sort();
        QCOMPARE(names, QStringList({"Прокрутить влево", "Прокрутить вправо"}));
    }
};

VENTAR_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
