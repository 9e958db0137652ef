// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Unit1.h"

#include <QAction>
#include <QMenuBar>
#include <QTabBar>

#include "app/field_history.h"
#include "app/form_support.h"
#include "app/guard.h"
#include "app/message_dialog.h"
#include "app/option_group.h"
#include "app/spoken_names.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

namespace {

// The page control's client area as designed; the window grows by the menu bar.
constexpr QSize kDesignedClientSize(298, 200);

std::string FieldText(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
    setObjectName("Form1");
    // A desktop's global menu bar would take "Меню" out of the window, whose
    // height counts the bar.
    ui_->MainMenu1->setNativeMenuBar(false);
    ApplyFormLook(this);
    BoundUndoHistory(this);
    resize(kDesignedClientSize.width(),
           kDesignedClientSize.height() + ui_->MainMenu1->sizeHint().height());
    PlaceAtDesignedPosition(this);

    tabs_ = {{
        {calc::qtCurrent, {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3},
         {ui_->Edit1, ui_->Edit2, ui_->Edit3}, ui_->Edit4},
        {calc::qtVoltage, {ui_->RadioButton4, ui_->RadioButton5, ui_->RadioButton6},
         {ui_->Edit5, ui_->Edit6, ui_->Edit7}, ui_->Edit8},
        {calc::qtResistance, {ui_->RadioButton7, ui_->RadioButton8, ui_->RadioButton9},
         {ui_->Edit9, ui_->Edit10, ui_->Edit11}, ui_->Edit12},
        {calc::qtPower, {ui_->RadioButton10, ui_->RadioButton11, ui_->RadioButton12},
         {ui_->Edit13, ui_->Edit14, ui_->Edit15}, ui_->Edit16},
    }};
    for (const TCalculatorTab& tab : tabs_) {
        new TOptionGroup({tab.options.begin(), tab.options.end()}, this);
    }
    // The tab strip leads each page's keyboard order.
    QWidget::setTabOrder(ui_->PageControl2->tabBar(), ui_->RadioButton1);

    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(ui_->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(ui_->Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(ui_->Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(ui_->N3, &QAction::triggered, this, Guarded([this] { N3Click(); }));
    connect(ui_->N4, &QAction::triggered, this, Guarded([this] { N4Click(); }));
    connect(ui_->N5, &QAction::triggered, this, Guarded([this] { N5Click(); }));
    connect(ui_->PageControl2, &QTabWidget::currentChanged, this, &TForm1::FocusFirstStopOfPage);
    NameControlsForScreenReaders(this);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click() { Calculate(tabs_[0]); }
void TForm1::Button2Click() { Calculate(tabs_[1]); }
void TForm1::Button3Click() { Calculate(tabs_[2]); }
void TForm1::Button4Click() { Calculate(tabs_[3]); }

void TForm1::Calculate(const TCalculatorTab& tab) {
    const int option = calc::SelectedOption(tab.options[0]->isChecked(), tab.options[1]->isChecked(),
                                            tab.options[2]->isChecked());
    const calc::TFormulaOutcome outcome = calc::EvaluateFormula(
        tab.quantity, option, FieldText(tab.rows[0]), FieldText(tab.rows[1]), FieldText(tab.rows[2]));
    if (outcome.Kind == calc::foResult) {
        tab.result->setText(QString::fromStdString(outcome.Text));
        // A written field shows its start, as a freshly filled one does: a
        // long result must not read as its last digits.
        tab.result->setCursorPosition(0);
    } else {
        ShowNotice(QString::fromStdString(outcome.Text));
    }
}

// When the focus came along from the page left behind, it goes to the new
// page's first stop in keyboard order rather than to where it last was.
void TForm1::FocusFirstStopOfPage(int index) {
    QWidget* page = ui_->PageControl2->widget(index);
    QWidget* focus = QApplication::focusWidget();
    if (page == nullptr || focus == nullptr || !page->isAncestorOf(focus)) return;
    QWidget* start = ui_->PageControl2->tabBar();
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && page->isAncestorOf(w) &&
            w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (grown_) return;
    grown_ = true;
    GrowToHoldThePages();
}

// The designed size holds the four tabs in one row and the pages' controls
// with the classic look. A style with taller or wider tabs (Adwaita) gets a
// window just big enough for both, once, before it first appears; narrowed by
// the user, the tab strip scrolls.
void TForm1::GrowToHoldThePages() {
    QTabWidget* pages = ui_->PageControl2;
    QTabBar* bar = pages->tabBar();
    // The menu bar's height is known only now (it may differ from its hint).
    int wider = std::max(0, kDesignedClientSize.width() - centralWidget()->width());
    int taller = std::max(0, kDesignedClientSize.height() - centralWidget()->height());
    wider = std::max(wider, bar->sizeHint().width() - bar->width());
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        int bottom = 0;
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            bottom = std::max(bottom, child->geometry().bottom() + 1);
        }
        taller = std::max(taller, bottom - page->height());
    }
    if (wider > 0 || taller > 0) resize(width() + wider, height() + taller);
}

void TForm1::N3Click() { Form3->ShowModal(); }
void TForm1::N4Click() { Form4->ShowModal(); }
void TForm1::N5Click() { close(); }
