// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice: the plain message dialog with the program's title as
// caption, the text and one OK.
#pragma once

#include <QString>

#include "widgets/windows/message_window.h"

class QLabel;

class TNotice : public TMessageWindow {
    Q_OBJECT

public:
    TNotice(const QString& caption, const QString& text, QWidget* parent = nullptr);

private:
    QLabel* message_;
};

// Shows the text modally and returns when the user has closed the dialog.
void ShowNotice(const QString& text);
