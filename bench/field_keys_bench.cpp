// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What one key costs in "Edit1" of the real main window as its text grows:
// a digit typed at the end, Backspace, Ctrl+A, Ctrl+Z (undoing a typed
// digit), each sent as a real key event. Qt 6.4's line edit lays the whole
// text out again on every change, so the time per key grows with the text;
// a field that keeps up with the user shows a flat time per key instead.
// Each iteration times the key alone; the text is put back outside the
// timing. per_char_ns is the time per key over the length, draw_us the
// repaint of the field that the key asks for, timed apart.
#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "calc/calc.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "widgets/fields/text_field.h"

namespace {

const std::vector<qsizetype> kLengths = {1000, 10000, 100000, 1000000, 5000000};

enum class TKind { Digits, Mixed };

// Words of many scripts, combining marks, joiners, emoji, a right-to-left
// run: what shaping and bidirectional layout make costly.
QString MixedText(qsizetype length) {
    const QStringList words = {"Ohm ",
                               "Вентар ",
                               "Ωμέγα ",
                               "مقاومة ",
                               "התנגדות ",
                               "प्रतिरोध ",
                               "ความต้านทาน ",
                               "電気抵抗",
                               "전기저항 ",
                               "འོག་རྒྱུན། ",
                               "Z\u0351\u0352\u0357a\u0489 ",
                               "\u202eabc\u202c ",
                               "\U0001F468\u200D\U0001F469\u200D\U0001F467 ",
                               "1\uFE0F\u20E3",
                               "\U0001D4D7\U0001D4EE ",
                               "\u00AD\u200B"};
    QString text;
    text.reserve(length + 32);
    quint32 seed = 1;
    while (text.size() < length) {
        seed = seed * 1103515245u + 12345u;
        text += words[int((seed >> 16) % words.size())];
    }
    text.truncate(length);
    // No half of a surrogate pair at the cut.
    if (text.back().isHighSurrogate()) text.back() = ' ';
    return text;
}

const QString& Text(TKind kind, qsizetype length) {
    static std::map<std::pair<TKind, qsizetype>, QString> made;
    QString& text = made[{kind, length}];
    if (text.isEmpty()) text = kind == TKind::Digits ? QString(length, '1') : MixedText(length);
    return text;
}

TTextField* Field() { return MainWindow()->findChild<TTextField*>("Edit1"); }

double Seconds(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e9; }

double Timed(TTextField* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, key, modifiers);
    return Seconds(clock);
}

double TimedRepaint(TTextField* field) {
    QElapsedTimer clock;
    clock.start();
    field->repaint();
    return Seconds(clock);
}

enum class TKey { Type, Backspace, SelectAll, Undo };

// One timed key, with what comes before it and puts the text back after it.
// False when the key did not do its work.
bool KeyOnce(TTextField* field, TKey key, qsizetype length, double& keySeconds) {
    switch (key) {
    case TKey::Type:
        keySeconds = Timed(field, Qt::Key_5);
        if (field->text().size() != length + 1) return false;
        QTest::keyClick(field, Qt::Key_Backspace);
        return true;
    case TKey::Backspace:
        QTest::keyClick(field, Qt::Key_5);
        keySeconds = Timed(field, Qt::Key_Backspace);
        return field->text().size() == length;
    case TKey::SelectAll:
        keySeconds = Timed(field, Qt::Key_A, Qt::ControlModifier);
        if (field->selectedText().size() != length) return false;
        QTest::keyClick(field, Qt::Key_End);
        return true;
    case TKey::Undo:
        QTest::keyClick(field, Qt::Key_5);
        keySeconds = Timed(field, Qt::Key_Z, Qt::ControlModifier);
        return field->text().size() == length;
    }
    return false;
}

void TimeKey(benchmark::State& state, TKey key, TKind kind) {
    const qsizetype length = state.range(0);
    const QString& text = Text(kind, length);
    TTextField* field = Field();
    field->setText(text);  // a fresh history, the caret at the end
    field->setFocus();
    QCoreApplication::processEvents();
    double keys = 0;
    double draws = 0;
    int sinceSet = 0;
    for (auto _ : state) {
        // A field's undo history drops its oldest steps beyond a budget,
        // inside the key that crosses it: a fresh text now and then keeps
        // that out of the timing.
        if (++sinceSet == 10000) {
            field->setText(text);
            sinceSet = 0;
        }
        double seconds = 0;
        if (!KeyOnce(field, key, length, seconds)) {
            state.SkipWithError("the key did not change the field as it should");
            break;
        }
        state.SetIterationTime(seconds);
        keys += seconds;
        draws += TimedRepaint(field);
        QCoreApplication::processEvents();
    }
    if (field->text() != text) state.SkipWithError("the text was not put back");
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0) {
        state.counters["per_char_ns"] = keys / iterations / static_cast<double>(length) * 1e9;
        state.counters["draw_us"] = draws / iterations * 1e6;
    }
    field->clear();
}

constexpr benchmark::IterationCount kKeysPerCase = 200;

void RegisterKeys() {
    const std::pair<TKey, const char*> keys[] = {{TKey::Type, "type_digit"},
                                                 {TKey::Backspace, "backspace"},
                                                 {TKey::SelectAll, "ctrl_a"},
                                                 {TKey::Undo, "ctrl_z"}};
    const std::pair<TKind, const char*> kinds[] = {{TKind::Digits, "digits"}, {TKind::Mixed, "mixed"}};
    for (const auto& [key, keyName] : keys) {
        for (const auto& [kind, kindName] : kinds) {
            const std::string name = std::string("BM_Field_") + keyName + "/" + kindName;
            auto* registered =
                benchmark::RegisterBenchmark(name.c_str(), [key = key, kind = kind](benchmark::State& state) {
                    TimeKey(state, key, kind);
                });
            for (qsizetype length : kLengths) registered->Arg(length);
            // A fixed count: only the key is timed, and a key that costs
            // microseconds would otherwise be repeated for minutes of
            // untimed repainting.
            registered->UseManualTime()->Iterations(kKeysPerCase)->Unit(benchmark::kMicrosecond);
        }
    }
}

// Qt warns of every font that lacks a script of the mixed text, once per
// font: pages of noise between the figures.
QtMessageHandler qtMessages = nullptr;

void QuietFontWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith("  OpenType support missing")) qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    calc::ResetArithmetic();
    calc::SetDecimalSeparator('.');
    int qtArgc = 1;
    qtMessages = qInstallMessageHandler(QuietFontWarnings);
    TApplication application(qtArgc, argv);
    application.setQuitOnLastWindowClosed(false);
    PrepareApplication(application);
    CreateProgramWindows();
    MainWindow()->show();
    MainWindow()->activateWindow();
    if (!QTest::qWaitForWindowActive(MainWindow())) qWarning("the main window did not become active");
    RegisterKeys();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyProgramWindows();
    return 0;
}
