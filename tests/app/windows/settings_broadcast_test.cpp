// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's regional settings followed as Windows tells of a change: the
// real windows platform (under Wine on Xvfb), the user's decimal separator
// changed as the regional settings dialog changes it, and the system's
// broadcasts sent to every top-level window.
#include <windows.h>

#include <QPushButton>
#include <QRadioButton>

#include "widgets/fields/text_field.h"
#include "support/fresh_main_window_test.h"
#include "support/modal_windows.h"
#include "widgets/windows/error_box.h"

namespace {

void SetUserSeparator(const char* separator) {
    QVERIFY(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
}

void Broadcast(UINT message, const wchar_t* area) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, message, 0, reinterpret_cast<LPARAM>(area), SMTO_ABORTIFHUNG, 5000,
                        &answer);
}

}  // namespace

class SettingsBroadcastTest : public FreshMainWindowTest {
    Q_OBJECT

    // I = U / R on the first tab; the result text, or the error box's text.
    QString Current(const QString& voltage, const QString& resistance) {
        QTest::mouseClick(Radio(1), Qt::LeftButton);
        for (auto [field, text] : {std::pair{Edit(1), voltage}, std::pair{Edit(2), resistance}}) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            TypeText(field, text);
        }
        QString failure;
        OpenModalIfAny(
            ClickOn(Button(1)),
            [&](QWidget* dialog) {
                if (auto* box = qobject_cast<TErrorBox*>(dialog)) failure = box->Text();
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            2000);
        return failure.isEmpty() ? Edit(4)->text() : failure;
    }

private slots:
    void init() {
        SetUserSeparator(".");
        SetThreadLocale(LOCALE_USER_DEFAULT);
        calc::LoadDecimalSeparator();
        FreshMainWindowTest::init();
    }
    void cleanup() {
        FreshMainWindowTest::cleanup();
        SetUserSeparator(".");
    }

    void settingsChangeMakesTheNextCalculationUseTheNewSeparator() {
        SetUserSeparator(",");
        // Until the broadcast arrives, the program goes on with what it read.
        QCOMPARE(Current("4.5", "1.5"), QString("3"));
        Broadcast(WM_SETTINGCHANGE, L"intl");
        QCOMPARE(Current("4,5", "1,5"), QString("3"));
        QCOMPARE(Current("1.5", "1"), QString("'1.5' is not a valid floating point value."));
        QCOMPARE(Current("1", "4"), QString("0,25"));
    }

    void taskbarCreatedRereadsTheUsersDefaultLocale() {
        // A thread locale with "," that is not the user's: the broadcast
        // returns the thread to the user's default, whose separator is ".".
        SetThreadLocale(MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), SORT_DEFAULT));
        calc::LoadDecimalSeparator();
        QCOMPARE(Current("1", "4"), QString("0,25"));
        Broadcast(RegisterWindowMessageW(L"TaskbarCreated"), nullptr);
        QCOMPARE(Current("1", "4"), QString("0.25"));
        QCOMPARE(Current("1,5", "1"), QString("'1,5' is not a valid floating point value."));
    }
};

VENTAR_UI_TEST_MAIN(SettingsBroadcastTest)
#include "settings_broadcast_test.moc"
