// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the user's session as the program hears of it on Unix: SIGTERM
// (logout, shutdown, `kill`), SIGHUP (the terminal went away) and SIGINT
// (Ctrl+C). Each ends the run through the event loop, as the end of a logon
// does: open modal windows close with a cancel result, the run loop
// returns, and the program ends in order with exit code 0.
#pragma once

#include <QObject>
#include <vector>

class QSocketNotifier;

class TSessionEnd : public QObject {
    Q_OBJECT

public:
    // Takes over the three signals for the lifetime of the object, except
    // those that are ignored already.
    explicit TSessionEnd(QObject* parent = nullptr);
    ~TSessionEnd() override;

    TSessionEnd(const TSessionEnd&) = delete;
    TSessionEnd& operator=(const TSessionEnd&) = delete;

private:
    void Arrived();

    QSocketNotifier* notifier_ = nullptr;
    std::vector<int> taken_;  // the signals handled here
};
