#include "app/modal.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/activation.h"
#include "app/form_support.h"

int TInformationForm::ShowModal() {
    TActivationKeeper keeper;
    if (!shownBefore_) {
        PlaceAtDesignedPosition(this);
        shownBefore_ = true;
    }
    setWindowModality(Qt::ApplicationModal);
    setResult(0);
    int result = exec();
    // The loop also ends when the application quits, leaving the window up
    // with no result: that ends the showing as a cancel.
    if (isVisible()) hide();
    if (result == 0) result = mrCancel;
    return result;
}

void TInformationForm::keyPressEvent(QKeyEvent* event) {
    // Escape closes nothing here: no button of these windows is a cancel
    // button. Everything else (Enter on the focused button) works as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
