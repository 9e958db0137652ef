// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the desktop's mail program in window tests: install with
// QDesktopServices::setUrlHandler("mailto", &catcher, "open"); it records
// every URL it is handed.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class MailCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};
