// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the notice and the error box share: the program's title as caption,
// the system's message font, application modality, a place at the centre of
// the active window's monitor, ownership by the window that opens it, one OK
// button, and Ctrl+C that copies the whole message as Windows message boxes do.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QPushButton;
class TCentredOnActiveMonitor;

// The caption of every message window: the program's title, which the
// application object sets at start-up.
QString MessageCaption();
void SetMessageCaption(const QString& caption);

class TMessageWindow : public QDialog {
    Q_OBJECT

public:
    // The whole message, as Ctrl+C copies it.
    QString Text() const { return text_; }

protected:
    TMessageWindow(const QString& objectName, const QString& caption, const QString& text, QWidget* parent);

    // The monitor's whole area that the window is centred on.
    QRect MonitorArea() const;
    // Centres the window by its outer size as it stands; call once the
    // contents have their size, so that it is created in its place.
    void CentreOnMonitor();
    // The window's one button: the default one, named "OK".
    void SetOkButton(QPushButton* button);

private:
    // Seven lines, each ended by CR LF: a divider of 27 hyphens, the caption,
    // a divider, the text, a divider, the button's caption without "&"
    // followed by three spaces, and a last divider.
    QString ClipboardText() const;
    void CopyToClipboard();

    QString text_;
    TCentredOnActiveMonitor* centring_;
    QPushButton* ok_ = nullptr;
};
