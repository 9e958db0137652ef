// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/result_field.h"

#include <QLineEdit>
#include <QString>
#include <QTextDocument>

void WriteResult(QLineEdit* field, const QString& value) {
    field->setText(value);
    // A written field shows its start, as a freshly filled one does: a long
    // result must not read as its last digits.
    field->setCursorPosition(0);
    // A tooltip is rich text when it looks like markup; escaped into a
    // paragraph of its own, the value reads as it is, on one line.
    field->setToolTip(Qt::convertFromPlainText(value, Qt::WhiteSpacePre));
    field->setAccessibleDescription(value);
}
