// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the undo history of the edit fields from growing without bound.
#pragma once

class QWidget;

// Qt's line edit records every inserted or removed character as an undo
// step and never lets one go, so pasting and clearing a huge text again and
// again would eat the memory. Changes beyond a budget of characters drop the
// history: no undo step is kept for them.
void BoundUndoHistory(QWidget* form);
