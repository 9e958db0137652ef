// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/windows/error_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace {

// Widest line of the message, as a share of the screen and at most.
constexpr int kWidestLine = 500;

// A cut that does not split a character made of two UTF-16 units.
qsizetype CharacterBoundary(const QString& text, qsizetype at) {
    // When the cut would fall inside a surrogate pair it moves one unit back, before the pair. The
    // range checks come first, since both neighbours of the cut are read.
    if (at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) {
        return at - 1;
    }
    return at;
}

// QTextLayout breaks lines only at its own separator.
QString WithLineSeparators(QString text) {
    // The pair must go first: replaced singly, its two characters would become two line breaks.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace('\n', QChar::LineSeparator);
    text.replace('\r', QChar::LineSeparator);
    return text;
}

void LayOut(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read, since it decides which text the line
        // takes; the next createLine goes on from there.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

}  // namespace

QString ShortenedMessage(const QString& text) {
    if (text.size() <= kLongestShownMessage) return text;
    // A text of 1200 units keeps units 0 to 499 and 700 to 1199 around the ellipsis. Either cut
    // may move one unit back to keep a pair whole.
    const qsizetype half = kLongestShownMessage / 2;
    const qsizetype head = CharacterBoundary(text, half);
    const qsizetype tail = CharacterBoundary(text, text.size() - half);
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

TWrappedText::TWrappedText(const QString& text, QWidget* parent)
    : QWidget(parent), text_(WithLineSeparators(text)) {}

QSize TWrappedText::LaidOutSize(int width) const {
    QTextLayout layout(text_, font());
    LayOut(layout, width);
    const QRectF bounds = layout.boundingRect();
    qreal widest = 0;
    // The natural width measures the text itself, not the width that the line was offered, so a
    // short message yields a narrow size. Both measures are rounded up, as a fraction cut off
    // could force another wrap.
    for (int i = 0; i < layout.lineCount(); ++i) widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(bounds.height()))};
}

void TWrappedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(text_, font());
    // Uses the same layout routine and font as LaidOutSize, so at an equal width the lines break
    // just where they were measured.
    LayOut(layout, width());
    layout.draw(&painter, QPointF(0, 0));
}

TErrorBox::TErrorBox(const QString& caption, const QString& text, QWidget* parent)
    : TMessageWindow("ErrorBox", caption, text, parent) {
    auto* icon = new QLabel(this);
    icon->setObjectName("Icon");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    // A very long message is laid out only in part, so that the box opens at
    // once; Ctrl+C still copies all of it.
    const QString shown = ShortenedMessage(text);
    message_ = new TWrappedText(shown, this);
    message_->setObjectName("Message");
    message_->setAccessibleName(shown);  // read out by screen readers
    // Set before measuring, because LaidOutSize works with the widget's own font.
    message_->setFont(font());
    // Half the monitor, but at most 500 and at least 100: a monitor 1920 wide allows 500, one 800
    // wide allows 400.
    const int widest = std::max(100, std::min(kWidestLine, MonitorArea().width() / 2));
    // At this huge width only the message's own line breaks count, which gives the width of its
    // longest line. The height is then measured anew at the final width, and expandedTo keeps an
    // empty message from having a zero size.
    const QSize oneLine = message_->LaidOutSize(QWIDGETSIZE_MAX / 2);
    const int width = std::min(oneLine.width(), widest);
    message_->setFixedSize(QSize(width, message_->LaidOutSize(width).height()).expandedTo({1, 1}));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    SetOkButton(buttons->button(QDialogButtonBox::Ok));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this));
    row->addWidget(message_, 1, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // The box takes its final size first, so that centring works with that size.
    adjustSize();
    CentreOnMonitor();
}

// Shortens the full text again instead of asking message_, whose copy has its line breaks replaced
// by separators.
QString TErrorBox::ShownText() const { return ShortenedMessage(Text()); }
