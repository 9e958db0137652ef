// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box: the program's title as caption, the stop icon, the failure's
// message and one OK button.
#pragma once

#include <QString>
#include <QWidget>

#include "widgets/windows/message_window.h"

// A plain text broken into lines no wider than the widget, between words
// where it can and inside a word that is wider than a line.
class TWrappedText : public QWidget {
    Q_OBJECT

public:
    TWrappedText(const QString& text, QWidget* parent = nullptr);

    QString Text() const { return text_; }
    // The size of the text laid out in lines of at most `width` pixels.
    QSize LaidOutSize(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

class TErrorBox : public TMessageWindow {
    Q_OBJECT

public:
    TErrorBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

    // What the box shows: the whole message, or for a very long one its
    // start and end with "…" between.
    QString ShownText() const;

private:
    TWrappedText* message_;
};

// Longest message shown whole; a longer one shows its start and end.
inline constexpr qsizetype kLongestShownMessage = 1000;

// The message as the box shows it.
QString ShortenedMessage(const QString& text);
