// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the menu and the four calculator tabs.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "calc/calc.h"

class TTextField;
class QRadioButton;
namespace Ui {
class TMainWindow;
}

class TMainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The controls that one tab hands to the calculation, in row order.
    struct TCalculatorTab {
        calc::TQuantity quantity;
        std::array<QRadioButton*, 3> options;
        std::array<TTextField*, 3> rows;
        TTextField* result;
    };

    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    // The controls of a tab (0 to 3, in tab order).
    const TCalculatorTab& Tab(int index) const { return tabs_.at(index); }

    // The "Расчитать" button of a tab (0 to 3, in tab order): evaluates the
    // selected formula and writes the result, or shows the notice.
    void Calculate(int tab);

    // The menu: "О программе", "Справка", "Выход".
    void ShowAbout();
    void ShowHelp();
    void Quit();

protected:
    void showEvent(QShowEvent* event) override;
    // Waits while a modal window is open, as every key and click here does.
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusFirstStopOfPage(int index);
    void GrowToHoldThePages();

    std::unique_ptr<Ui::TMainWindow> ui_;
    // The page control's client area as the form designs it; the window
    // grows by the menu bar.
    QSize designedClientSize_;
    std::array<TCalculatorTab, 4> tabs_;
    bool grown_ = false;
};
