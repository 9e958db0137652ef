// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/message_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>

#include "widgets/windows/owned_windows.h"
#include "widgets/windows/monitor_placement.h"

namespace {

// The one string behind both functions below: the reference lets the setter write what the getter
// reads. As a function-local static it is constructed at the first call, so it is ready even
// during static initialisation, and empty until set.
QString& Caption() {
    static QString caption;
    return caption;
}

}  // namespace

QString MessageCaption() { return Caption(); }

void SetMessageCaption(const QString& caption) { Caption() = caption; }

TMessageWindow::TMessageWindow(const QString& objectName, const QString& caption, const QString& text,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      text_(text),
      centring_(new TCentredOnActiveMonitor(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // Set before a derived constructor's body runs, so that one measuring with font(), as TNotice
    // does, lays its contents out in this font.
    setFont(QApplication::font("QMessageBox"));
    new TOwnedWindows(this);  // kept together with the window that opens it

    // The window sees Ctrl+C before its button does; Ctrl with other
    // modifiers is a different sequence and does nothing.
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, &TMessageWindow::CopyToClipboard);
}

QRect TMessageWindow::MonitorArea() const { return centring_->Area(); }

void TMessageWindow::CentreOnMonitor() { centring_->Centre(); }

// Until this is called ok_ is null, and ClipboardText() then writes only the three spaces on the
// button's line.
void TMessageWindow::SetOkButton(QPushButton* button) {
    ok_ = button;
    ok_->setObjectName("OK");
    ok_->setDefault(true);
}

QString TMessageWindow::ClipboardText() const {
    const QString divider(27, '-');
    const QString endOfLine = "\r\n";
    // text() returns a copy, so removing the ampersands leaves the button's own mnemonic alone:
    // "&OK" is copied as "OK" and three spaces.
    const QString button = (ok_ ? ok_->text().remove('&') : QString()) + "   ";
    return divider + endOfLine + windowTitle() + endOfLine + divider + endOfLine + text_ + endOfLine + divider +
           endOfLine + button + endOfLine + divider + endOfLine;
}

void TMessageWindow::CopyToClipboard() {
    QApplication::beep();
    QGuiApplication::clipboard()->setText(ClipboardText());
}
