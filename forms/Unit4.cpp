// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Unit4.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "app/form_support.h"
#include "app/guard.h"
#include "forms/contacts.h"
#include "ui_Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : TInformationForm(parent), ui_(std::make_unique<Ui::TForm4>()) {
    ui_->setupUi(this);
    setObjectName("Form4");
    ui_->Label2->setText(ui_->Label2->text() + QString::fromUtf8(kIcqNumber));
    ui_->Label4->setText(QString::fromUtf8(kContactEmail));
    ApplyFormLook(this);
    ui_->Label4->installEventFilter(this);
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

TForm4::~TForm4() = default;

QUrl TForm4::ContactUrl() {
    // The address goes in as the path alone, so nothing in it can add a
    // subject, recipients or a body to the message.
    QUrl url;
    url.setScheme("mailto");
    url.setPath(QString::fromUtf8(kContactEmail));
    return url;
}

// A click is a left press on the link followed by its release inside it; the
// second press of a double click does not count.
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui_->Label4) return TInformationForm::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            linkPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonDblClick:
            linkPressed_ = false;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = linkPressed_ && mouse->button() == Qt::LeftButton &&
                               ui_->Label4->rect().contains(mouse->position().toPoint());
            linkPressed_ = false;
            if (click) Guarded([this] { Label4Click(); })();
            break;
        }
        default:
            break;
    }
    return false;
}

void TForm4::Label4Click() { QDesktopServices::openUrl(ContactUrl()); }

void TForm4::Button1Click() { CloseRequest(); }
