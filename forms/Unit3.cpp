// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Unit3.h"

#include "app/form_support.h"
#include "app/guard.h"
#include "forms/contacts.h"
#include "ui_Unit3.h"

// Builds the window from its generated layout, completes one label in code and routes Button1 to
// CloseRequest.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TInformationForm(parent), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    setObjectName("Form3");
    // Extends the text that setupUi put in the label, so this must come after that call.
    ui_->Label4->setText(ui_->Label4->text() + QString::fromUtf8(kDeveloperName));
    ApplyFormLook(this);
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

TForm3::~TForm3() = default;

void TForm3::Button1Click() { CloseRequest(); }
