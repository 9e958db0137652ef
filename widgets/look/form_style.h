// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The look that the forms share whatever Qt style draws them: group boxes
// with their top line through the middle of the caption, tabs as narrow as
// their captions allow, a keyboard focus that is plainly seen, and a menu
// bar that Alt and F10 put in keyboard mode with its item highlighted.
#pragma once

class QWidget;

// Gives the form's group boxes, tab bars, menu bars, push buttons, radio
// buttons, check boxes, fields and focusable labels a style that wraps the
// style in use (whatever the user's settings chose), so that every size is
// computed and drawn by the same style. Its focus marks stand out by 3:1
// from what the style really paints under them and are whole at every scale.
void ApplyFormStyle(QWidget* form);
