// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's messages while the connection to the display is made: held back,
// then either shown once the program runs, or, when Qt cannot start, turned
// into a reason that is true for this program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

struct TQtMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What standard error says when Qt cannot start, `missingDisplay` being
// what the environment tells (MissingDisplayReason()). Where the display
// could not be reached, that reason alone, else the display's name: Qt's
// plugin report after it would blame the installation. Otherwise Qt's own
// messages, which name the plugin.
QStringList CannotStartLines(const std::string& missingDisplay, const std::vector<TQtMessage>& held);

// Whether a message held during start-up is worth showing once the program
// runs: not Qt's notice that it made its own runtime folder, which every
// start outside a login session would print.
bool WorthShowingAfterStart(const TQtMessage& message);

// Holds Qt's messages back while it lives. A fatal one ends the start-up
// with CannotStartLines() and exit code 1 instead of Qt's abort; at its end
// the messages worth showing go to the handler that was there before.
class TStartupMessages {
public:
    TStartupMessages();
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;
    ~TStartupMessages();
};
