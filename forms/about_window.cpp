// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/about_window.h"

#include "forms/contacts.h"
#include "forms/version.h"
#include "ui_about_window.h"
#include "widgets/windows/failure_guard.h"
#include "widgets/look/form_layout.h"

// Fills the designed About form with the program's version and the developer's name, then wires
// its button to close the window.
TAboutWindow::TAboutWindow(QWidget* parent)
    : TInformationWindow(parent), ui_(std::make_unique<Ui::TAboutWindow>()) {
    ui_->setupUi(this);
    ui_->Label2->setText(ui_->Label2->text().arg(kProgramVersion));
    // The name is appended rather than put in through arg, so a sequence such as "%1" in it stays
    // plain text.
    ui_->Label4->setText(ui_->Label4->text() + QString::fromUtf8(kDeveloperName));
    ApplyFormLook(this);
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { CloseRequest(); }));
}

TAboutWindow::~TAboutWindow() = default;
