// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: its title, and the display of every failure that
// escapes an event handler.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <string_view>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    static TApplication* Instance();

    // The program's own name: caption of the notice dialog and the error box.
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // Shows the failure in the error box, unless it is the silent EAbort.
    void HandleFailure(const std::exception& failure);
    void ShowFailure(const std::exception& failure);

    // HandleFailure for the exception being handled now, whatever its type;
    // call only from inside a catch block.
    void HandleCurrentException();

    // Last-resort net for exceptions thrown by event handlers that were not
    // connected through Guarded().
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    QString title_;
};

// The error box text: the message, with a period appended when its last byte
// lies above ".", so that sentences end in one and punctuation is kept.
QString FailureText(std::string_view message);
