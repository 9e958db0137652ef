// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A field that shows a calculated value: often longer than the field is
// wide, so the whole value is told beside it as well.
#pragma once

class QLineEdit;
class QString;

// Writes `value` into `field`, showing its start, and makes the whole value
// the field's tooltip and its accessible description, both as plain text.
void WriteResult(QLineEdit* field, const QString& value);
