// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the menu and the four calculator tabs.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "calc/calc.h"

class QLineEdit;
class QRadioButton;
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The calculate buttons of the four tabs.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // The menu: "О программе", "Справка", "Выход".
    void N3Click();
    void N4Click();
    void N5Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls that one tab hands to the calculation, in row order.
    struct TCalculatorTab {
        calc::TQuantity quantity;
        std::array<QRadioButton*, 3> options;
        std::array<QLineEdit*, 3> rows;
        QLineEdit* result;
    };

    void Calculate(const TCalculatorTab& tab);
    void FocusFirstStopOfPage(int index);
    void GrowToHoldThePages();

    std::unique_ptr<Ui::TForm1> ui_;
    std::array<TCalculatorTab, 4> tabs_;
    bool grown_ = false;
};

extern TForm1* Form1;
