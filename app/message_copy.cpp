// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/message_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

// Builds the copied text in one function and beeps and stores it in the other, so the layout can
// be had without touching the clipboard.
QString MessageClipboardText(const QString& caption, const QString& text, const QStringList& buttons) {
    const QString divider(27, '-');
    const QString endOfLine = "\r\n";
    QString buttonLine;
    // The loop takes each caption by value because remove() edits it in place; "&OK" becomes "OK"
    // and three spaces.
    for (QString button : buttons) buttonLine += button.remove('&') + "   ";
    return divider + endOfLine + caption + endOfLine + divider + endOfLine + text + endOfLine + divider +
           endOfLine + buttonLine + endOfLine + divider + endOfLine;
}

void CopyMessageToClipboard(const QString& caption, const QString& text, const QStringList& buttons) {
    QApplication::beep();
    QGuiApplication::clipboard()->setText(MessageClipboardText(caption, text, buttons));
}
