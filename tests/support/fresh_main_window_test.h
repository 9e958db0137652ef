// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The base of a window test whose every test function starts on a main
// window of its own, made afresh (nothing chosen, nothing typed) and shown,
// with its controls found by their numbered names.
#pragma once

#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "widgets/fields/text_field.h"
#include "forms/main_window.h"
#include "support/window_test_support.h"

// Qt Test finds init() and cleanup() through the test object's meta-object,
// base classes included: a test class that declares its own replaces these
// and calls them.
class FreshMainWindowTest : public QObject {
    Q_OBJECT

protected:
    TMainWindow* Form() const { return form_; }

    template <class T>
    T* Find(const QString& name) const {
        return FindControl<T>(form_, name);
    }
    TTextField* Edit(int n) const { return Find<TTextField>(QString("Edit%1").arg(n)); }
    QRadioButton* Radio(int n) const { return Find<QRadioButton>(QString("RadioButton%1").arg(n)); }
    QPushButton* Button(int n) const { return Find<QPushButton>(QString("Button%1").arg(n)); }
    QTabWidget* Pages() const { return Find<QTabWidget>("PageControl2"); }

    // Clicks the field and types the text over what it held.
    static void Type(TTextField* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        TypeText(field, text);
    }

protected slots:
    void init() {
        form_ = new TMainWindow();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }
    void cleanup() {
        delete form_;
        form_ = nullptr;
    }

private:
    TMainWindow* form_ = nullptr;
};
