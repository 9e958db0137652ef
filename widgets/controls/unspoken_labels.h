// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels that only complete another control's caption on the screen (the
// superscripts marked "superscriptOf"): the control's accessible name
// already says them, so a screen reader must not meet them a second time.
#pragma once

class QWidget;

// Every superscript label of the form is left out for assistive
// technologies: no name, no text, neither visible nor focusable to them.
void LeaveSuperscriptsUnspoken(QWidget* form);
