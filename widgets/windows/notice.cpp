// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/notice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "widgets/windows/activation_keeper.h"

namespace {

// Measures in dialog units: a horizontal unit is a quarter of the font's
// average letter width, a vertical unit an eighth of its height.
struct DialogUnits {
    int averageWidth;
    int height;
    // With an average width of 7, 50 units give 352 / 4 = 88 pixels for an exact 87.5.
    int X(int units) const { return (units * averageWidth + 2) / 4; }  // halves round up
    int Y(int units) const { return (units * height + 4) / 8; }
};

// The average is taken over the 52 letters and cut to whole pixels: an advance of 370 gives 7.
DialogUnits MeasureUnits(const QFont& font) {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

}  // namespace

TNotice::TNotice(const QString& caption, const QString& text, QWidget* parent)
    : TMessageWindow("MessageDialog", caption, text, parent) {
    const DialogUnits units = MeasureUnits(font());
    const QRect area = MonitorArea();

    message_ = new QLabel(this);
    message_->setObjectName("Message");
    // Keeps text that looks like markup from being rendered as rich text.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setText(text);
    // Half the monitor's width is where lines wrap; the zero height does not limit the box, which
    // grows with the lines.
    const QRect textBox = QFontMetrics(font()).boundingRect(QRect(0, 0, area.width() / 2, 0),
                                                            Qt::TextWordWrap | Qt::TextExpandTabs, text);

    auto* ok = new QPushButton("OK", this);
    SetOkButton(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    const int buttonWidth = std::max(units.X(50), QFontMetrics(font()).horizontalAdvance("OK") + 8);
    const int buttonHeight = units.Y(14);

    const int marginX = units.X(8);
    const int marginY = units.Y(8);
    const int clientWidth = std::max(textBox.width(), buttonWidth) + 2 * marginX;
    // With a font height of 15 and a text 30 high: 15 + 30 + 19 + 26 + 15 = 105.
    const int clientHeight = marginY + textBox.height() + units.Y(10) + buttonHeight + marginY;
    message_->setGeometry(marginX, marginY, textBox.width(), textBox.height());
    ok->setGeometry((clientWidth - buttonWidth) / 2, marginY + textBox.height() + units.Y(10), buttonWidth,
                    buttonHeight);
    // The size must be final before centring, which works from the frame's size at that moment.
    setFixedSize(clientWidth, clientHeight);
    CentreOnMonitor();
}

void ShowNotice(const QString& text) {
    // Declared before the dialog, so it is destroyed after it, when the dialog's window is already
    // gone.
    TActivationKeeper keeper;
    TNotice dialog(MessageCaption(), text);
    dialog.exec();
}
