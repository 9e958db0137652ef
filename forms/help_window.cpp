// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/help_window.h"

#include <QDesktopServices>

#include "forms/contacts.h"
#include "forms/version.h"
#include "ui_help_window.h"
#include "widgets/windows/failure_guard.h"
#include "widgets/look/form_layout.h"

// Shows the version and the developer's contacts, and turns the activated e-mail link into a
// mailto URL for the desktop to open. Label and URL both come from kContactEmail, so the address
// shown is the one used.
QUrl MailUrl(const QString& address) {
    QUrl url;
    url.setScheme("mailto");
    // A "?" stays in the path, percent-encoded: "a?b" gives "mailto:a%3Fb", with no query.
    url.setPath(address);
    return url;
}

THelpWindow::THelpWindow(QWidget* parent) : TInformationWindow(parent), ui_(std::make_unique<Ui::THelpWindow>()) {
    ui_->setupUi(this);
    ui_->Label1->setText(ui_->Label1->text().arg(kProgramVersion));
    ui_->Label2->setText(ui_->Label2->text() + QString::fromUtf8(kIcqNumber));
    ui_->Label4->setText(QString::fromUtf8(kContactEmail));
    ApplyFormLook(this);
    // The link's text where designed, its focus frame's margin around it.
    const QMargins room = ui_->Label4->contentsMargins();
    // With a left margin of 3, a label designed at x = 10 moves to 7.
    ui_->Label4->move(ui_->Label4->pos() - QPoint(room.left(), room.top()));
    connect(ui_->Label4, &TLinkLabel::activated, this, Guarded([this] { OpenContactMail(); }));
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { CloseRequest(); }));
}

THelpWindow::~THelpWindow() = default;

QUrl THelpWindow::ContactUrl() { return MailUrl(QString::fromUtf8(kContactEmail)); }

void THelpWindow::showEvent(QShowEvent* event) {
    TInformationWindow::showEvent(event);
    // The same window is shown again and again, and would otherwise keep the focus where it was
    // left.
    ui_->Button1->setFocus(Qt::OtherFocusReason);
}

void THelpWindow::OpenContactMail() { QDesktopServices::openUrl(ContactUrl()); }
