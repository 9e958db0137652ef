// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: title, version, release date and developer.
#pragma once

#include <memory>

#include "app/modal.h"

namespace Ui {
class TForm3;
}

class TForm3 : public TInformationForm {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void Button1Click();

private:
    std::unique_ptr<Ui::TForm3> ui_;
};

extern TForm3* Form3;
