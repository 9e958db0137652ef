// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What Ctrl+C in a message window puts on the clipboard, as Windows message
// boxes do: caption, text and button captions between dividers.
#pragma once

#include <QString>
#include <QStringList>

// Seven lines, each ended by CR LF: a divider of 27 hyphens, the caption, a
// divider, the text, a divider, each button's caption without "&" followed
// by three spaces, and a last divider.
QString MessageClipboardText(const QString& caption, const QString& text, const QStringList& buttons);

// Sounds the beep and puts that text on the clipboard.
void CopyMessageToClipboard(const QString& caption, const QString& text, const QStringList& buttons);
