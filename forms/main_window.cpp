// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTabBar>

#include "widgets/look/form_layout.h"
#include "widgets/windows/failure_guard.h"
#include "widgets/controls/menu_bar_keys.h"
#include "widgets/windows/notice.h"
#include "widgets/windows/opening_place.h"
#include "widgets/windows/monitor_placement.h"
#include "widgets/controls/option_group.h"
#include "widgets/fields/result_field.h"
#include "widgets/fields/text_field.h"
#include "forms/about_window.h"
#include "forms/help_window.h"
#include "forms/program_windows.h"
#include "forms/version.h"
#include "ui_main_window.h"

namespace {

std::string FieldText(const TTextField* field) { return field->text().toStdString(); }

}  // namespace

TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TMainWindow>()) {
    ui_->setupUi(this);
    designedClientSize_ = size();
    setWindowTitle(windowTitle().arg(kProgramVersion));
    // A desktop's global menu bar would take "Меню" out of the window, whose
    // height counts the bar.
    ui_->MainMenu1->setNativeMenuBar(false);
    OpenMenuBarWithF10(ui_->MainMenu1);
    ApplyFormLook(this);
    resize(designedClientSize_.width(), designedClientSize_.height() + ui_->MainMenu1->sizeHint().height());
    PlaceAtDesignedPosition(this);
    new TOpeningPlace(this);

    tabs_ = {{
        {calc::qtCurrent,
         {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3},
         {ui_->Edit1, ui_->Edit2, ui_->Edit3},
         ui_->Edit4},
        {calc::qtVoltage,
         {ui_->RadioButton4, ui_->RadioButton5, ui_->RadioButton6},
         {ui_->Edit5, ui_->Edit6, ui_->Edit7},
         ui_->Edit8},
        {calc::qtResistance,
         {ui_->RadioButton7, ui_->RadioButton8, ui_->RadioButton9},
         {ui_->Edit9, ui_->Edit10, ui_->Edit11},
         ui_->Edit12},
        {calc::qtPower,
         {ui_->RadioButton10, ui_->RadioButton11, ui_->RadioButton12},
         {ui_->Edit13, ui_->Edit14, ui_->Edit15},
         ui_->Edit16},
    }};
    for (const TCalculatorTab& tab : tabs_) {
        new TOptionGroup({tab.options.begin(), tab.options.end()}, this);
    }
    // The tab strip leads each page's keyboard order.
    QWidget::setTabOrder(ui_->PageControl2->tabBar(), ui_->RadioButton1);

    const std::array<QPushButton*, 4> calculateButtons{ui_->Button1, ui_->Button2, ui_->Button3, ui_->Button4};
    for (int tab = 0; tab < int(calculateButtons.size()); ++tab) {
        connect(calculateButtons[tab], &QPushButton::clicked, this, Guarded([this, tab] { Calculate(tab); }));
    }
    connect(ui_->N3, &QAction::triggered, this, Guarded([this] { ShowAbout(); }));
    connect(ui_->N4, &QAction::triggered, this, Guarded([this] { ShowHelp(); }));
    connect(ui_->N5, &QAction::triggered, this, Guarded([this] { Quit(); }));
    connect(ui_->PageControl2, &QTabWidget::currentChanged, this, &TMainWindow::FocusFirstStopOfPage);
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::Calculate(int index) {
    const TCalculatorTab& tab = tabs_.at(index);
    const int option = calc::SelectedOption(tab.options[0]->isChecked(), tab.options[1]->isChecked(),
                                            tab.options[2]->isChecked());
    const calc::TFormulaOutcome outcome = calc::EvaluateFormula(tab.quantity, option, FieldText(tab.rows[0]),
                                                                FieldText(tab.rows[1]), FieldText(tab.rows[2]));
    if (outcome.Kind == calc::foResult) {
        WriteResult(tab.result, QString::fromStdString(outcome.Text));
    } else {
        ShowNotice(QString::fromStdString(outcome.Text));
    }
}

// When the focus came along from the page left behind, it goes to the new
// page's first stop in keyboard order rather than to where it last was.
void TMainWindow::FocusFirstStopOfPage(int index) {
    QWidget* page = ui_->PageControl2->widget(index);
    QWidget* focus = QApplication::focusWidget();
    if (page == nullptr || focus == nullptr || !page->isAncestorOf(focus)) return;
    QWidget* start = ui_->PageControl2->tabBar();
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && page->isAncestorOf(w) && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (grown_) return;
    grown_ = true;
    GrowToHoldThePages();
}

// The designed size holds the four tabs in one row and the pages' controls
// with the classic look. A style with taller or wider tabs (Adwaita) gets a
// window just big enough for both, once, before it first appears; narrowed by
// the user, the tab strip scrolls.
void TMainWindow::GrowToHoldThePages() {
    QTabWidget* pages = ui_->PageControl2;
    QTabBar* bar = pages->tabBar();
    // The menu bar's height is known only now (it may differ from its hint).
    int wider = std::max(0, designedClientSize_.width() - centralWidget()->width());
    int taller = std::max(0, designedClientSize_.height() - centralWidget()->height());
    wider = std::max(wider, bar->sizeHint().width() - bar->width());
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        int bottom = 0;
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            bottom = std::max(bottom, child->geometry().bottom() + 1);
        }
        taller = std::max(taller, bottom - page->height());
    }
    // Qt rounds the steps in which the window manager sizes a window: the
    // request allows for them, or at 1.5 the last tab lost a pixel.
    const QSize wanted(LengthKeptInResizeSteps(width() + wider, devicePixelRatioF()),
                       LengthKeptInResizeSteps(height() + taller, devicePixelRatioF()));
    if (wanted != size()) resize(wanted);
}

void TMainWindow::ShowAbout() { AboutWindow()->ShowModal(); }
void TMainWindow::ShowHelp() { HelpWindow()->ShowModal(); }
void TMainWindow::Quit() { close(); }

void TMainWindow::closeEvent(QCloseEvent* event) {
    // Qt holds back the window system's close requests to a window that a
    // modal one blocks; a Wayland compositor's reach it all the same in Qt
    // 6.4 (seen under GNOME), and the program would end with the modal
    // window still open.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
        event->ignore();
        modal->raise();
        modal->activateWindow();
        return;
    }
    QMainWindow::closeEvent(event);
}
