// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/help_window.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "forms/contacts.h"
#include "forms/version.h"
#include "ui_help_window.h"
#include "widgets/failure_guard.h"
#include "widgets/form_look.h"

QUrl MailUrl(const QString& address) {
    QUrl url;
    url.setScheme("mailto");
    url.setPath(address);
    return url;
}

THelpWindow::THelpWindow(QWidget* parent) : TInformationWindow(parent), ui_(std::make_unique<Ui::THelpWindow>()) {
    ui_->setupUi(this);
    ui_->Label1->setText(ui_->Label1->text().arg(kProgramVersion));
    ui_->Label2->setText(ui_->Label2->text() + QString::fromUtf8(kIcqNumber));
    ui_->Label4->setText(QString::fromUtf8(kContactEmail));
    ApplyFormLook(this);
    ui_->Label4->installEventFilter(this);
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { CloseRequest(); }));
}

THelpWindow::~THelpWindow() = default;

QUrl THelpWindow::ContactUrl() { return MailUrl(QString::fromUtf8(kContactEmail)); }

// A click is a left press on the link followed by its release inside it; the
// second press of a double click does not count.
bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui_->Label4) return TInformationWindow::eventFilter(watched, event);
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
            if (click) Guarded([this] { OpenContactMail(); })();
            break;
        }
        default:
            break;
    }
    return false;
}

void THelpWindow::OpenContactMail() { QDesktopServices::openUrl(ContactUrl()); }
