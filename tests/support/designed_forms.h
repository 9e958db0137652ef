// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's forms as designed, for tests to compare the shown windows
// with: each .ui set up on a plain window of its own, with none of the
// program's fonts, sizing or placing. What a form states is read from it,
// never copied into a test.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QVariant>

#include "ui_about_window.h"
#include "ui_help_window.h"
#include "ui_main_window.h"
#include "widgets/look/designed_properties.h"
#include "widgets/windows/information_window.h"

template <class TUi, class TWindow>
const TWindow* DesignedForm() {
    static TWindow* window = [] {
        auto* plain = new TWindow;
        static TUi ui;
        ui.setupUi(plain);
        return plain;
    }();
    return window;
}

inline const QMainWindow* DesignedMainForm() { return DesignedForm<Ui::TMainWindow, QMainWindow>(); }
inline const QWidget* DesignedAboutForm() { return DesignedForm<Ui::TAboutWindow, TInformationWindow>(); }
inline const QWidget* DesignedHelpForm() { return DesignedForm<Ui::THelpWindow, TInformationWindow>(); }

// Where the form's outer frame stands on the screen as designed.
inline QPoint DesignedPosition(const QWidget* form) { return form->property(designed::kPosition).toPoint(); }

// The designed size of the main window's client area, under its menu bar.
inline QSize DesignedClientSize() { return DesignedMainForm()->size(); }

// A control's designed text colour and its own font's pixel size.
inline QColor DesignedColour(const QWidget* form, const char* control) {
    return form->findChild<QWidget*>(control)->property(designed::kColour).value<QColor>();
}
inline int DesignedPixelSize(const QWidget* form, const char* control) {
    return form->findChild<QWidget*>(control)->property(designed::kOwnFontPixelSize).toInt();
}
