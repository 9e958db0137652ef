// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale factor a user may set for Qt (QT_SCALE_FACTOR), and the scale
// that the screen can hold. Qt takes any number there, but at one that is
// not finite or not above zero it opens no window at all: the program would
// run on unseen. At an absurd scale (an X server's Xft.dpi of 100000 gives
// 1042) Qt paints each window in billions of pixels and answers nothing for
// minutes.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <initializer_list>

class QWidget;

// Whether the text of QT_SCALE_FACTOR gives a window: false for a number
// that is not finite or not above zero. A text that is no number Qt ignores
// itself, which is fine.
bool IsUsableScaleFactor(const QByteArray& value);

// Before the application object exists: an unusable QT_SCALE_FACTOR is
// dropped, and standard error says so; the screen's own scale then holds.
void DropUnusableScaleFactor();

// The scale to use instead of `factor`, at which a window of `window`
// (device-independent pixels) and its frame fit a screen of `screen` device
// pixels, the frame taking up to 64 device pixels each way:
// `factor` itself where the window fits, or where it is 1 or less; else the
// largest scale at which it fits, but never below 1, at which a window
// bigger than its screen is moved onto it as with any other program.
double HeldScaleFactor(double factor, QSizeF screen, QSizeF window);

// What the running application shows: the primary screen's scale, its
// available area in device pixels (Qt's device-independent area scaled, so
// off by up to half a pixel of it each way), and the smallest size that
// holds each of `windows`.
struct TScreenRoom {
    double factor;
    QSizeF screen;
    QSizeF window;
};
TScreenRoom ScreenRoom(std::initializer_list<const QWidget*> windows);

// QT_SCALE_FACTOR for the next application object, which Qt reads as the
// object is created. Made before the first change, it remembers what the
// user had set.
class TNextScale {
public:
    TNextScale();
    // Its screens scale by `wanted` where those of the first object scaled
    // by `current`.
    void Set(double wanted, double current);
    // Back to the user's own, for the programs started from this one.
    void Restore() const;

private:
    QByteArray user_;
    bool set_;
};
