// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys pressed with Alt, Ctrl or Meta type nothing into a field; AltGr
// still types, and the fields' editing shortcuts still work.
#include <QClipboard>

#include "support/window_test_support.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/typing_filter.h"

Q_DECLARE_METATYPE(TKeyText)

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifier kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifier kMeta = Qt::MetaModifier;
constexpr Qt::KeyboardModifier kAltGr = Qt::GroupSwitchModifier;
constexpr Qt::KeyboardModifier kKeypad = Qt::KeypadModifier;

// A key press with exactly these values, as the window system reports it.
bool Press(TTextField* field, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
    return press.isAccepted();
}

}  // namespace

class TypingFilterTest : public QObject {
    Q_OBJECT

    // The key press in a field, from the values of its event.
    static void AddRows() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TKeyText>("expected");
        auto row = [](const char* name, int key, Qt::KeyboardModifiers modifiers, const QString& text,
                      TKeyText expected) { QTest::newRow(name) << key << modifiers << text << expected; };
        // Typing as usual.
        row("digit", Qt::Key_1, kNone, "1", TKeyText::Typed);
        row("point", Qt::Key_Period, kNone, ".", TKeyText::Typed);
        row("keypad comma", Qt::Key_Comma, kKeypad, ",", TKeyText::Typed);
        row("Shift+E", Qt::Key_E, kShift, "E", TKeyText::Typed);
        row("Cyrillic м", 0x41c, kNone, "м", TKeyText::Typed);
        row("Shift+Cyrillic М", 0x41c, kShift, "М", TKeyText::Typed);
        row("non-BMP letter", 0, kNone, QString::fromUtf8("𝐀"), TKeyText::Typed);
        // The stray letters: Alt, Meta, Ctrl and their mixtures.
        row("Alt+M", Qt::Key_M, kAlt, "m", TKeyText::Withheld);
        row("Alt+М (Cyrillic)", 0x41c, kAlt, "м", TKeyText::Withheld);
        row("Alt+Shift+M", Qt::Key_M, kAlt | kShift, "M", TKeyText::Withheld);
        row("Alt+1", Qt::Key_1, kAlt, "1", TKeyText::Withheld);
        row("Alt+keypad 5", Qt::Key_5, kAlt | kKeypad, "5", TKeyText::Withheld);
        row("Meta+M", Qt::Key_M, kMeta, "m", TKeyText::Withheld);
        row("Meta+Ctrl+Alt+M", Qt::Key_M, kMeta | kCtrl | kAlt, "m", TKeyText::Withheld);
        row("Ctrl+M with its letter", Qt::Key_M, kCtrl, "m", TKeyText::Withheld);
        row("Ctrl+Shift+M with its letter", Qt::Key_M, kCtrl | kShift, "M", TKeyText::Withheld);
        row("Meta with AltGr", Qt::Key_At, kMeta | kAltGr, "@", TKeyText::Withheld);
        // AltGr types, however the platform reports it.
        row("AltGr+Q on a German layout (X11)", Qt::Key_At, kAltGr, "@", TKeyText::Typed);
        row("AltGr+7 on a German layout (X11)", Qt::Key_BraceLeft, kAltGr, "{", TKeyText::Typed);
        row("AltGr digit, Lithuanian (X11)", Qt::Key_1, kAltGr, "1", TKeyText::Typed);
        row("AltGr+Shift separator (X11)", Qt::Key_Comma, kAltGr | kShift, ",", TKeyText::Typed);
        row("AltGr with Alt (X11, Alt on the same key)", Qt::Key_Period, kAltGr | kAlt, ".", TKeyText::Typed);
        row("AltGr as Ctrl+Alt (Windows), digit", Qt::Key_1, kCtrl | kAlt, "1", TKeyText::Typed);
        row("AltGr as Ctrl+Alt (Windows), @", Qt::Key_At, kCtrl | kAlt, "@", TKeyText::Typed);
        row("AltGr as Ctrl+Alt+Shift (Windows)", Qt::Key_Comma, kCtrl | kAlt | kShift, ",", TKeyText::Typed);
        row("AltGr as Ctrl+Alt with GroupSwitch", Qt::Key_Period, kCtrl | kAlt | kAltGr, ".", TKeyText::Typed);
        // A formatting character that Ctrl+Shift types on some layouts.
        row("Ctrl+Shift zero-width non-joiner", Qt::Key_2, kCtrl | kShift, QString(QChar(0x200c)),
            TKeyText::Typed);
        // No text: editing keys and shortcuts, left to the field.
        row("Ctrl+A as X11 sends it", Qt::Key_A, kCtrl, "\x01", TKeyText::None);
        row("Ctrl+V as X11 sends it", Qt::Key_V, kCtrl, "\x16", TKeyText::None);
        row("Ctrl+Alt+M as X11 sends it", Qt::Key_M, kCtrl | kAlt, "\r", TKeyText::None);
        row("Backspace", Qt::Key_Backspace, kNone, "\b", TKeyText::None);
        row("Ctrl+Left", Qt::Key_Left, kCtrl, "", TKeyText::None);
        row("Alt alone", Qt::Key_Alt, kAlt, "", TKeyText::None);
        row("Tab", Qt::Key_Tab, kNone, "\t", TKeyText::None);
        row("Escape", Qt::Key_Escape, kNone, "\x1b", TKeyText::None);
    }

private slots:
    void classifiesTheKeyText_data() { AddRows(); }
    void classifiesTheKeyText() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(TKeyText, expected);
        QCOMPARE(ClassifyKeyText(key, modifiers, text), expected);
    }

    // The same rows in a real field of the program: withheld text never
    // appears, typed text does.
    void fieldTypesOnlyWhatIsTyped_data() { AddRows(); }
    void fieldTypesOnlyWhatIsTyped() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(TKeyText, expected);
        if (expected == TKeyText::None) QSKIP("the field's own business");
        TTextField field;
        field.setText("12");
        field.show();
        field.setFocus();
        field.setCursorPosition(2);
        Press(&field, key, modifiers, text);
        QCOMPARE(field.text(), expected == TKeyText::Typed ? "12" + text : QString("12"));
    }

    // Withheld keys still reach the field as keys: its editing shortcuts
    // work whether the window system gives them a control character (X11)
    // or their letter (Qt's tests, some input methods).
    void editingShortcutsStillWork_data() {
        QTest::addColumn<bool>("letters");
        QTest::newRow("control characters") << false;
        QTest::newRow("letters") << true;
    }
    void editingShortcutsStillWork() {
        QFETCH(bool, letters);
        auto text = [letters](char letter) {
            return letters ? QString(QChar(letter)) : QString(QChar(letter - 'a' + 1));
        };
        TTextField field;
        field.show();
        field.setFocus();
        TypeText(&field, "12.5");
        Press(&field, Qt::Key_A, kCtrl, text('a'));
        QCOMPARE(field.selectedText(), QString("12.5"));
        Press(&field, Qt::Key_C, kCtrl, text('c'));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12.5"));
        Press(&field, Qt::Key_X, kCtrl, text('x'));
        QCOMPARE(field.text(), QString());
        Press(&field, Qt::Key_V, kCtrl, text('v'));
        Press(&field, Qt::Key_V, kCtrl, text('v'));
        QCOMPARE(field.text(), QString("12.512.5"));
        Press(&field, Qt::Key_Z, kCtrl, text('z'));
        QCOMPARE(field.text(), QString("12.5"));
        Press(&field, Qt::Key_Z, kCtrl | kShift, letters ? "Z" : "\x1a");
        QCOMPARE(field.text(), QString("12.512.5"));
        // Alt+M in between typed nothing and broke nothing.
        Press(&field, Qt::Key_M, kAlt, "m");
        QCOMPARE(field.text(), QString("12.512.5"));
        Press(&field, Qt::Key_Home, kNone, "");
        Press(&field, Qt::Key_Delete, kNone, "\x7f");
        QCOMPARE(field.text(), QString("2.512.5"));
    }
};

VENTAR_UI_TEST_MAIN(TypingFilterTest)
#include "typing_filter_test.moc"
