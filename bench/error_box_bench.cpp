// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// From the click on "Расчитать" to the error box on the screen, with a field
// of a million characters: the box must not freeze the program while it lays
// the message out. Qt's own message box with the same text is the reference.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <benchmark/benchmark.h>
#include <functional>

#include "widgets/fields/text_field.h"
#include "app/application.h"
#include "app/startup.h"
#include "calc/calc.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"

namespace {

const QString kHugeField(1000000, '1');

// Notes the time when the first modal box paints its text, then closes it.
class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~TFirstPaint() override { qApp->removeEventFilter(this); }
    qint64 Nanoseconds() const { return elapsed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (elapsed_ < 0 && event->type() == QEvent::Paint && widget && widget->window()->isModal()) {
            elapsed_ = clock_.nsecsElapsed();
            QTimer::singleShot(0, widget->window(), &QWidget::close);
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    qint64 elapsed_ = -1;
};

double SecondsUntilPainted(const std::function<void()>& open) {
    QElapsedTimer clock;
    TFirstPaint paint(clock);
    clock.start();
    open();
    return static_cast<double>(paint.Nanoseconds()) / 1e9;
}

void BM_ClickToErrorBox(benchmark::State& state) {
    auto* form = MainWindow();
    form->findChild<QRadioButton*>("RadioButton1")->setChecked(true);
    form->findChild<TTextField*>("Edit1")->setText(kHugeField);
    form->findChild<TTextField*>("Edit2")->setText("1");
    auto* button = form->findChild<QPushButton*>("Button1");
    for (auto _ : state) {
        state.SetIterationTime(SecondsUntilPainted([&] { QTest::mouseClick(button, Qt::LeftButton); }));
    }
}
BENCHMARK(BM_ClickToErrorBox)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same message in Qt's own box, as the error box was before.
void BM_QtMessageBoxSameText(benchmark::State& state) {
    const QString text = "'" + kHugeField + "' is not a valid floating point value.";
    for (auto _ : state) {
        state.SetIterationTime(SecondsUntilPainted([&] {
            QMessageBox box(QMessageBox::Critical, "Вентар", text, QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }));
    }
}
BENCHMARK(BM_QtMessageBoxSameText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    calc::ResetArithmetic();
    calc::SetDecimalSeparator('.');
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    application.setQuitOnLastWindowClosed(false);
    PrepareApplication(application);
    CreateProgramWindows();
    MainWindow()->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyProgramWindows();
    return 0;
}
