// What every form of the program shares: its window font, labels that size
// themselves to their text, and its designed place on the screen.
#pragma once

class QWidget;

// The window font: "MS Sans Serif" at 11 pixels where installed, otherwise
// Liberation Sans (Arial's metrics) or the nearest sans-serif face.
void ApplyWindowFont(QWidget* form);

// Every label takes the size of its text; a word-wrapped label keeps its
// width (widened only by a word that does not fit) and takes the height of
// its lines. Call after the fonts are final.
void SizeLabelsToText(QWidget* form);

// Moves a top-level form to the screen position stored in its
// "designedPosition" property. The program never moves it again.
void PlaceAtDesignedPosition(QWidget* form);

class QTabWidget;

// Tabs as wide as their captions plus a small margin, so that the four
// captions of the calculator stand in one row in the designed width.
void UseCompactTabs(QTabWidget* pages);
