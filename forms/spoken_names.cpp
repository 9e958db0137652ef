// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/spoken_names.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QHash<QString, QString>& QuantityWords() {
    static const QHash<QString, QString> words{
        {"I", "Сила тока"}, {"U", "Напряжение"}, {"R", "Сопротивление"}, {"P", "Мощность"}};
    return words;
}

// The ampere's sign is the Latin A on some rows and the Cyrillic А on others.
const QHash<QString, QString>& UnitWords() {
    static const QHash<QString, QString> words{
        {"A", "ампер"}, {"А", "ампер"}, {"В", "вольт"}, {"Ом", "ом"}, {"Вт", "ватт"}};
    return words;
}

QString Superscript(const QString& digits) {
    static const QString kSuperscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString raised;
    for (const QChar c : digits) raised += c.isDigit() ? kSuperscripts[c.digitValue()] : c;
    return raised;
}

bool IsExponentLabel(const QLabel* label) {
    static const QRegularExpression digits("^\\d+$");
    return digits.match(label->text().trimmed()).hasMatch();
}

// Labels on the field's row: the one left of it names the quantity ("U = "),
// the one right of it the unit ("В.").
void NameField(QLineEdit* field, const QList<QLabel*>& labels, const QString& boxTitle) {
    const QRect box = field->geometry();
    QLabel* quantity = nullptr;
    QLabel* unit = nullptr;
    for (QLabel* label : labels) {
        const int middle = label->geometry().center().y();
        if (middle < box.top() || middle > box.bottom()) continue;
        if (label->geometry().right() < box.left()) quantity = label;
        else if (label->geometry().left() > box.right()) unit = label;
    }
    if (quantity == nullptr) return;

    const QString symbol = quantity->text().section('=', 0, 0).trimmed();
    QString name = QuantityWords().contains(symbol) ? QuantityWords()[symbol] + " " + symbol : symbol;
    quantity->setBuddy(field);
    if (unit != nullptr) {
        QString sign = unit->text().trimmed();
        if (sign.endsWith('.')) sign.chop(1);
        name += ", " + UnitWords().value(sign, sign);
        unit->setBuddy(field);
    }
    field->setAccessibleName(name);
    field->setAccessibleDescription(boxTitle);
}

int VerticalOverlap(const QWidget* a, const QWidget* b) {
    return std::min(a->geometry().bottom(), b->geometry().bottom()) -
           std::max(a->geometry().top(), b->geometry().top()) + 1;
}

// The caption with a backslash read as the division it stands for, and a
// digit right after a letter read as its exponent ("U2" is U²).
QString SpokenCaption(const QRadioButton* option) {
    static const QRegularExpression plainExponent("([A-Za-z])(\\d)");
    QString name = option->text().simplified().replace('\\', '/');
    QRegularExpressionMatch match;
    while ((match = plainExponent.match(name)).hasMatch()) {
        name.replace(match.capturedStart(), match.capturedLength(),
                     match.captured(1) + Superscript(match.captured(2)));
    }
    return name;
}

// Each exponent label beside the options completes the option whose line it
// overlaps most.
void NameOptions(const QList<QRadioButton*>& options, const QList<QLabel*>& exponents) {
    QHash<const QRadioButton*, QString> raised;
    for (const QLabel* label : exponents) {
        const QRadioButton* completed = nullptr;
        int best = 0;
        for (const QRadioButton* option : options) {
            if (const int overlap = VerticalOverlap(label, option); overlap > best) {
                best = overlap;
                completed = option;
            }
        }
        if (completed != nullptr) raised[completed] += Superscript(label->text().trimmed());
    }
    for (QRadioButton* option : options) {
        // An exponent label placed inside the option belongs to it outright.
        for (const QLabel* label : option->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (IsExponentLabel(label)) raised[option] += Superscript(label->text().trimmed());
        }
        option->setAccessibleName(SpokenCaption(option) + raised.value(option));
    }
}

}  // namespace

void NameControlsForScreenReaders(QWidget* form) {
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
        const QList<QLabel*> labels = box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QList<QLabel*> exponents;
        for (QLabel* label : labels) {
            if (IsExponentLabel(label)) exponents.append(label);
        }
        for (QLineEdit* field : box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            NameField(field, labels, box->title());
        }
        NameOptions(box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly), exponents);
    }
}
