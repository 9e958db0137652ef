// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says for the calculator's fields and formula options.
#pragma once

class QWidget;

// In every group box of the form: each field gets the name of its row, read
// from the labels beside it ("Напряжение U, вольт"), the box's title as its
// description, and those labels as its buddies; each option gets its caption
// as it is meant to be read, with the exponent that a separate small label
// or a plain digit shows ("R = P/I²", "P = U²/R").
void NameControlsForScreenReaders(QWidget* form);
