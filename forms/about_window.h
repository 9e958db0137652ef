// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: title, version, release date and developer.
#pragma once

#include <memory>

#include "widgets/windows/information_window.h"

namespace Ui {
class TAboutWindow;
}

class TAboutWindow : public TInformationWindow {
    Q_OBJECT

public:
    explicit TAboutWindow(QWidget* parent = nullptr);
    ~TAboutWindow() override;

private:
    std::unique_ptr<Ui::TAboutWindow> ui_;
};
