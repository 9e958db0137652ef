// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/message_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "app/activation.h"
#include "app/application.h"
#include "app/centring.h"
#include "app/message_copy.h"

namespace {

// Measures in dialog units: a horizontal unit is a quarter of the font's
// average letter width, a vertical unit an eighth of its height.
struct DialogUnits {
    int averageWidth;
    int height;
    // With an average width of 7, 50 units are 350 / 4 = 87.5, and (350 + 2) / 4 gives 88.
    int X(int units) const { return (units * averageWidth + 2) / 4; }  // halves round up
    int Y(int units) const { return (units * height + 4) / 8; }
};

DialogUnits MeasureUnits(const QFont& font) {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QFontMetrics metrics(font);
    // The string holds 52 letters, both cases of the alphabet; the integer division drops any
    // fraction of a pixel.
    return {metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

}  // namespace

TMessageDialog::TMessageDialog(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      text_(text) {
    setObjectName("MessageDialog");
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // Set before anything is measured: the units, the text box and the button width below all come
    // from font().
    setFont(QApplication::font("QMessageBox"));

    const DialogUnits units = MeasureUnits(font());
    // The dialog owns this object as its child, and its area also limits the width of the text.
    auto* centring = new TCentredOnActiveMonitor(this);
    const QRect area = centring->Area();

    message_ = new QLabel(this);
    message_->setObjectName("Message");
    // Markup characters in the text are shown as they are, not interpreted.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setText(text);
    // The text wraps at half the monitor's width; the zero height sets no limit, and the box grows
    // down with the lines.
    const QRect textBox = QFontMetrics(font()).boundingRect(
        QRect(0, 0, area.width() / 2, 0), Qt::TextWordWrap | Qt::TextExpandTabs, text);

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OK");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The button is 50 units wide, or wider if its caption with 8 spare pixels needs more.
    const int buttonWidth = std::max(units.X(50), QFontMetrics(font()).horizontalAdvance("OK") + 8);
    const int buttonHeight = units.Y(14);

    const int marginX = units.X(8);
    const int marginY = units.Y(8);
    const int clientWidth = std::max(textBox.width(), buttonWidth) + 2 * marginX;
    // With a font height of 13 the margins are 13, the gap 16 and the button 23, so one line of
    // text 13 high gives 13 + 13 + 16 + 23 + 13 = 78.
    const int clientHeight = marginY + textBox.height() + units.Y(10) + buttonHeight + marginY;
    message_->setGeometry(marginX, marginY, textBox.width(), textBox.height());
    ok_->setGeometry((clientWidth - buttonWidth) / 2, marginY + textBox.height() + units.Y(10),
                     buttonWidth, buttonHeight);
    setFixedSize(clientWidth, clientHeight);
    // Comes after the size is fixed, since the position is worked out from the outer size.
    centring->Centre();

    // The dialog sees Ctrl+C before its button does; Ctrl with other
    // modifiers is a different sequence and does nothing.
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, &TMessageDialog::CopyToClipboard);
}

QString TMessageDialog::ClipboardText() const {
    return MessageClipboardText(windowTitle(), text_, {ok_->text()});
}

void TMessageDialog::CopyToClipboard() { CopyMessageToClipboard(windowTitle(), text_, {ok_->text()}); }

void ShowNotice(const QString& text) {
    // Declared before the dialog, so it is destroyed after it.
    TActivationKeeper keeper;
    TMessageDialog dialog(TApplication::Instance()->Title(), text);
    dialog.exec();
}
