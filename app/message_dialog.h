// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain message dialog: the program's title as caption, the text, one OK.
#pragma once

#include <QString>

#include "app/message_window.h"

class QLabel;

class TMessageDialog : public TMessageWindow {
    Q_OBJECT

public:
    TMessageDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);

private:
    QLabel* message_;
};

// Shows the text modally and returns when the user has closed the dialog.
void ShowNotice(const QString& text);
