// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain message dialog: the program's title as caption, the text, one OK.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TMessageDialog : public QDialog {
    Q_OBJECT

public:
    TMessageDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);

    // What Ctrl+C puts on the clipboard: caption, text and buttons between
    // dividers, each line ended by CR LF.
    QString ClipboardText() const;

private:
    void CopyToClipboard();

    QString text_;
    QLabel* message_;
    QPushButton* ok_;
};

// Shows the text modally and returns when the user has closed the dialog.
void ShowNotice(const QString& text);
