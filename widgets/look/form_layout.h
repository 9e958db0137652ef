// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What every form of the program shares: its window font, labels that size
// themselves to their text, captions that fit their controls, and its
// designed place on the screen.
#pragma once

#include <QStyleOptionButton>

class QAbstractButton;
class QWidget;

// Everything below in its order, then the shared style and the designed
// colours: what a form calls once its designed contents exist.
void ApplyFormLook(QWidget* form);

// The window font: "MS Sans Serif" at 11 pixels where installed, otherwise
// Liberation Sans (Arial's metrics) or the nearest sans-serif face. A label
// with a font of its own ("ownFontPixelSize", "ownFontBold",
// "ownFontUnderline" in the form) keeps the window's family; the drop-down
// menus, which are windows of their own, take the window font too.
void ApplyWindowFont(QWidget* form);

// Every label takes the size of its text; a word-wrapped label keeps its
// width (widened only by a word that does not fit) and takes the height of
// its lines. Call after the fonts are final.
void SizeLabelsToText(QWidget* form);

// A button whose caption does not fit in the room that its style leaves for
// it is widened just enough: the designed width was made for the classic
// Windows look, and other styles draw bigger indicators and margins.
void FitCaptionsToControls(QWidget* form);

// A label marked "superscriptOf" (the name of a radio button or check box)
// stands right after the end of that button's caption, at its designed
// height. (Screen readers leave it out: LeaveSuperscriptsUnspoken().)
void PlaceSuperscripts(QWidget* form);

// What the style places a button's indicator and caption by, as the button
// fills it in itself (its own initStyleOption() is protected).
QStyleOptionButton ButtonOption(const QAbstractButton* button);

// Where a button's caption ends, in its parent's coordinates.
int CaptionEnd(const QWidget* button);

// Moves a top-level form to the screen position stored in its
// "designedPosition" property. The program never moves it again.
void PlaceAtDesignedPosition(QWidget* form);
