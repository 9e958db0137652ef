// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What every form of the program shares: its window font, labels that size
// themselves to their text, captions that fit their controls, and its
// designed place on the screen.
#pragma once

#include <QStyleOptionButton>

class QAbstractButton;
class QWidget;

// What a form calls once its designed contents exist: the window font (with
// the fonts of its own that labels are given in the form), the shared style,
// labels sized to their text, captions that fit their controls,
// superscripts after their captions and left unspoken, and the designed
// colours kept readable.
void ApplyFormLook(QWidget* form);

// What the style places a button's indicator and caption by, as the button
// fills it in itself (its own initStyleOption() is protected).
QStyleOptionButton ButtonOption(const QAbstractButton* button);

// Moves a top-level form to the screen position stored in its
// "designedPosition" property. The program never moves it again.
void PlaceAtDesignedPosition(QWidget* form);
