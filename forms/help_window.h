// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help window: what the program is, and how to reach its developer.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

#include "widgets/windows/information_window.h"

namespace Ui {
class THelpWindow;
}

// "mailto:" followed by the address as its path alone, so that nothing in
// it can add a subject, recipients or a body to the message.
QUrl MailUrl(const QString& address);

class THelpWindow : public TInformationWindow {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);
    ~THelpWindow() override;

    // The e-mail link, clicked or pressed with Enter or Space: hands the
    // contact address to the mail program. The link is a Tab stop after
    // "Закрыть".
    void OpenContactMail();

    // The mail URL of the configured contact address.
    static QUrl ContactUrl();

protected:
    // Every showing starts at "Закрыть"; Tab goes on to the link and back.
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::THelpWindow> ui_;
};
