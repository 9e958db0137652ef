// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The look that the forms share whatever Qt style draws them: group boxes
// with their top line through the middle of the caption, and tabs as narrow
// as their captions allow.
#pragma once

class QWidget;

// Gives the form's group boxes and tab bars a style that wraps the style in
// use (whatever the user's settings chose), so that every size is computed
// and drawn by the same style.
void ApplyFormStyle(QWidget* form);
