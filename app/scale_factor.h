// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale factor a user may set for Qt (QT_SCALE_FACTOR). Qt takes any
// number there, but at one that is not finite or not above zero it opens no
// window at all: the program would run on unseen.
#pragma once

#include <QByteArray>

// Whether the text of QT_SCALE_FACTOR gives a window: false for a number
// that is not finite or not above zero. A text that is no number Qt ignores
// itself, which is fine.
bool IsUsableScaleFactor(const QByteArray& value);

// Before the application object exists: an unusable QT_SCALE_FACTOR is
// dropped, and standard error says so; the screen's own scale then holds.
void DropUnusableScaleFactor();
