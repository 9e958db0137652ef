// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/controls/unspoken_labels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

#include "widgets/look/designed_properties.h"

namespace {

bool IsSuperscript(const QObject* object) {
    const auto* label = qobject_cast<const QLabel*>(object);
    return label != nullptr && !label->property(designed::kSuperscriptOf).toString().isEmpty();
}

// Qt's bridges list every child widget of a control to assistive
// technologies; what they may hide is a child that says it is not there.
class TUnspokenLabel : public QAccessibleWidget {
public:
    explicit TUnspokenLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
};

QAccessibleInterface* UnspokenLabels(const QString&, QObject* object) {
    return IsSuperscript(object) ? new TUnspokenLabel(static_cast<QWidget*>(object)) : nullptr;
}

}  // namespace

void LeaveSuperscriptsUnspoken(QWidget* form) {
    QAccessible::installFactory(&UnspokenLabels);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!IsSuperscript(label)) continue;
        // An interface made before the label was marked (its text was set
        // while a reader listened) is made anew.
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        if (made != nullptr && dynamic_cast<TUnspokenLabel*>(made) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}
