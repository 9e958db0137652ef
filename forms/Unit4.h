// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help window: what the program is, and how to reach its developer.
#pragma once

#include <QUrl>
#include <memory>

#include "app/modal.h"

namespace Ui {
class TForm4;
}

class TForm4 : public TInformationForm {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    void Label4Click();
    void Button1Click();

    // "mailto:" followed by the address that the link shows.
    static QUrl ContactUrl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TForm4> ui_;
    bool linkPressed_ = false;
};

extern TForm4* Form4;
