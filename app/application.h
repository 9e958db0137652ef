// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: the program's title and the last-resort display
// of failures.
#pragma once

#include <QApplication>
#include <QString>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    static TApplication* Instance();

    // The program's own name: caption of the notice and the error box.
    QString Title() const;
    void SetTitle(const QString& title);

    // Last-resort net for exceptions thrown by event handlers that were not
    // connected through Guarded(): shown in the error box like the others.
    bool notify(QObject* receiver, QEvent* event) override;
};
