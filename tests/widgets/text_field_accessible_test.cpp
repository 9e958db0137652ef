// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets in the field, asked through QAccessible as the
// platform bridges ask, beside Qt's line edit asked the same: the role, the
// name and the states, the text piece by piece, the selection, edits that
// undo takes back, and the events that tell each change.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextBoundaryFinder>

#include "support/window_test_support.h"
#include "widgets/fields/text_field.h"
#include "widgets/fields/text_field_accessible.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QAccessibleTextInterface* TextOf(QObject* object) { return Accessible(object)->textInterface(); }

const char* const kBoundaryNames[] = {"char", "word", "sentence", "paragraph", "line", "whole"};
const char* const kSideNames[] = {"before", "at", "after"};

// One answer of the text interface, as "word at 3: [0,4] '12,5'".
QString Answer(QAccessibleTextInterface* text, int offset, int boundary, int side) {
    int start = -3;
    int end = -3;
    const auto type = QAccessible::TextBoundaryType(boundary);
    QString piece;
    if (side == 0) piece = text->textBeforeOffset(offset, type, &start, &end);
    if (side == 1) piece = text->textAtOffset(offset, type, &start, &end);
    if (side == 2) piece = text->textAfterOffset(offset, type, &start, &end);
    return QString("%1 %2 %3: [%4,%5] '%6'")
        .arg(kBoundaryNames[boundary], kSideNames[side])
        .arg(offset)
        .arg(start)
        .arg(end)
        .arg(piece);
}

// The line edit's answer, with Qt's documented -1 to -1 where there is
// nothing before or after: Qt 6.4's and 6.8's line edits put the end of
// "nothing before" at the offset's item instead.
QString LineEditAnswer(QAccessibleTextInterface* text, int offset, int boundary, int side) {
    QString answer = Answer(text, offset, boundary, side);
    if (side != 1 && answer.endsWith(QLatin1String("] ''"))) {
        answer = answer.left(answer.indexOf(u'[')) + QLatin1String("[-1,-1] ''");
    }
    return answer;
}

// Where the line edit's own search (Qt's default) never ends: asked for the
// word or sentence at an end of the text, it starts at the text's end from
// an item's edge, or before the text's start from off one.
bool LineEditRunsForever(const QString& text, int at, int boundary, int side) {
    if (side != 1 || (boundary != QAccessible::WordBoundary && boundary != QAccessible::SentenceBoundary)) {
        return false;
    }
    if (text.isEmpty() || (at != 0 && at != text.size())) return false;
    QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                     : QTextBoundaryFinder::Sentence,
                               text);
    finder.setPosition(at);
    const bool edge =
        finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    return at == 0 ? !edge : edge;
}

// The states a screen reader reads off a text field, by name.
QStringList States(QObject* object) {
    const QAccessible::State state = Accessible(object)->state();
    QStringList names;
    const auto add = [&](bool set, const char* name) {
        if (set) names << name;
    };
    add(state.focusable, "focusable");
    add(state.focused, "focused");
    add(state.editable, "editable");
    add(state.selectableText, "selectable text");
    add(state.multiLine, "multi-line");
    add(state.readOnly, "read-only");
    add(state.passwordEdit, "password");
    add(state.disabled, "disabled");
    add(state.invisible, "invisible");
    return names;
}

// The selection and the caret, as "1 selection 2-5, caret 5, '2,5'".
QString SelectionOf(QObject* object) {
    QAccessibleTextInterface* text = TextOf(object);
    int start = -3;
    int end = -3;
    text->selection(0, &start, &end);
    return QString("%1 selection %2-%3, caret %4, '%5'")
        .arg(text->selectionCount())
        .arg(start)
        .arg(end)
        .arg(text->cursorPosition())
        .arg(text->text(start, end));
}

// The events Qt hands to its bridge about the watched field, as
// "insert 2 '5' @3": kind, position, text, caret.
QObject* watched = nullptr;
QStringList told;

void Record(QAccessibleEvent* event) {
    if (event->object() != watched) return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        told << QString("insert %1 '%2' @%3")
                    .arg(inserted->changePosition())
                    .arg(inserted->textInserted())
                    .arg(inserted->cursorPosition());
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        told << QString("remove %1 '%2' @%3")
                    .arg(removed->changePosition())
                    .arg(removed->textRemoved())
                    .arg(removed->cursorPosition());
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        told << QString("update %1 '%2' '%3' @%4")
                    .arg(updated->changePosition())
                    .arg(updated->textRemoved(), updated->textInserted())
                    .arg(updated->cursorPosition());
        break;
    }
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        told << QString("select %1..%2 @%3")
                    .arg(selection->selectionStart())
                    .arg(selection->selectionEnd())
                    .arg(selection->cursorPosition());
        break;
    }
    case QAccessible::TextCaretMoved:
        told << QString("caret %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        break;
    default: break;
    }
}

// Qt hands events to a bridge, and to a recorder put in its place, only
// while a reader listens; the offscreen platform has no bridge to listen.
// The x11 run of this test starts the program with an accessibility bus.
bool ReaderListens() {
    QAccessible::setActive(true);
    if (QGuiApplication::platformName() == "offscreen") return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
}

}  // namespace

class TextFieldAccessibleTest : public QObject {
    Q_OBJECT

    // A field and a line edit in windows of their own, set up alike.
    QWidget* fieldWindow_ = nullptr;
    QWidget* lineWindow_ = nullptr;
    TTextField* field_ = nullptr;
    QLineEdit* line_ = nullptr;

    static void Focus(QWidget* widget) {
        widget->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(widget->window()));
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
    }

    void SetTexts(const QString& text) {
        field_->setText(text);
        line_->setText(text);
    }

    // A step of a row: "type 5", "key Ctrl+A", "set 125" (by the program),
    // "reader insert 1 x" (through the editable text interface).
    static void Take(QWidget* widget, const QString& step) {
        const QString argument = step.section(u' ', 1);
        if (step.startsWith("type ")) {
            TypeText(widget, argument);
        } else if (step.startsWith("key ")) {
            const QKeyCombination key = QKeySequence(argument, QKeySequence::PortableText)[0];
            QTest::keyClick(widget, key.key(), key.keyboardModifiers());
        } else if (step.startsWith("set ")) {
            widget->setProperty("text", argument);
        } else if (step.startsWith("reader insert ")) {
            Accessible(widget)->editableTextInterface()->insertText(step.section(u' ', 2, 2).toInt(),
                                                                    step.section(u' ', 3));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    void init() {
        InstallTextFieldAccessibility();
        fieldWindow_ = new QWidget;
        field_ = new TTextField(fieldWindow_);
        field_->setObjectName("Edit1");
        lineWindow_ = new QWidget;
        line_ = new QLineEdit(lineWindow_);
        line_->setObjectName("Edit1");
        for (QWidget* window : {fieldWindow_, lineWindow_}) {
            window->resize(200, 60);
            window->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(fieldWindow_));
        QVERIFY(QTest::qWaitForWindowExposed(lineWindow_));
    }
    void cleanup() {
        delete fieldWindow_;
        delete lineWindow_;
        field_ = nullptr;
        line_ = nullptr;
    }

    // The role, the name and the description a form gives, and the states.
    void speaksAsTheLineEdit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("spokenName");
        const QString none;
        QTest::newRow("named in the form") << "Напряжение U" << none << none << false << "Напряжение U";
        QTest::newRow("named by its label") << none << "&Сопротивление R:" << none << false << "Сопротивление R:";
        QTest::newRow("described") << "Мощность" << none << "76.6666666666667" << false << "Мощность";
        QTest::newRow("focused") << "Сила тока" << none << none << true << "Сила тока";
    }
    void speaksAsTheLineEdit() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, description);
        QFETCH(bool, focused);
        QFETCH(QString, spokenName);
        for (QWidget* widget : {static_cast<QWidget*>(field_), static_cast<QWidget*>(line_)}) {
            widget->setAccessibleName(name);
            widget->setAccessibleDescription(description);
            if (!label.isEmpty()) (new QLabel(label, widget->parentWidget()))->setBuddy(widget);
            if (focused) {
                Focus(widget);
            } else {
                widget->clearFocus();
            }
        }
        QAccessibleInterface* spoken = Accessible(field_);
        QCOMPARE(spoken->role(), QAccessible::EditableText);
        QCOMPARE(spoken->text(QAccessible::Name), spokenName);
        QCOMPARE(spoken->text(QAccessible::Description), description);
        QCOMPARE(spoken->role(), Accessible(line_)->role());
        QCOMPARE(spoken->text(QAccessible::Name), Accessible(line_)->text(QAccessible::Name));
        QCOMPARE(spoken->text(QAccessible::Description), Accessible(line_)->text(QAccessible::Description));
        QVERIFY(spoken->textInterface() != nullptr);
        QVERIFY(spoken->editableTextInterface() != nullptr);
        // The line edit has lost its focus to the field's window by now.
        if (focused) Focus(field_);
        QStringList expected{"focusable", "editable", "selectable text"};
        if (focused) expected.insert(1, "focused");
        QCOMPARE(States(field_), expected);
        if (focused) Focus(line_);
        QCOMPARE(States(line_), expected);
    }

    // Every question at every offset (-2 the caret, -1 the end, and beyond
    // both ends) of each kind and side, answered as the line edit answers.
    void answersAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a formula") << "12,5 + 3.7e-9  ab";
        QTest::newRow("a surrogate pair") << QString::fromUtf8("1𝐀2 𝐁x");
        QTest::newRow("a combining mark") << QString::fromUtf8("е\u03015 ab");
        QTest::newRow("an emoji with its skin tone") << QString::fromUtf8("👍🏽 12");
        QTest::newRow("sentences") << "Да. Нет? 1,5";
        QTest::newRow("a line feed pasted in") << "a\nb. Cd";
        QTest::newRow("spaces at the end") << "ab  ";
        QTest::newRow("empty") << "";
    }
    void answersAsTheLineEdit() {
        QFETCH(QString, text);
        SetTexts(text);
        // From Qt 6.11 the line edit tells a line feed as a space: the
        // field's own answers for such a text are rows of the next test.
        if (TextOf(line_)->text(0, int(text.size())) != text) QSKIP("the line edit tells another text");
        field_->setCursorPosition(int(text.size()) / 2);
        line_->setCursorPosition(int(text.size()) / 2);
        const int length = int(text.size());
        QStringList ours;
        QStringList lines;
        for (int offset = -2; offset <= length + 1; ++offset) {
            const int at = offset == -2 ? length / 2 : offset == -1 ? length : offset;
            for (int boundary = QAccessible::CharBoundary; boundary <= QAccessible::NoBoundary; ++boundary) {
                for (int side = 0; side < 3; ++side) {
                    // Its answer would never come: answersWhereTheLineEditHangsAndFarIn.
                    if (LineEditRunsForever(text, at, boundary, side)) continue;
                    ours << Answer(TextOf(field_), offset, boundary, side);
                    lines << LineEditAnswer(TextOf(line_), offset, boundary, side);
                }
            }
        }
        QCOMPARE(ours, lines);
        QAccessibleTextInterface* spoken = TextOf(field_);
        QCOMPARE(spoken->characterCount(), TextOf(line_)->characterCount());
        QCOMPARE(Accessible(field_)->text(QAccessible::Value), text);
        QCOMPARE(Accessible(field_)->text(QAccessible::Value), Accessible(line_)->text(QAccessible::Value));
        for (const auto& [start, end] : {std::pair{0, length}, {1, 3}, {3, 1}, {-1, 2}, {2, length + 5}}) {
            QCOMPARE(spoken->text(start, end), TextOf(line_)->text(start, end));
        }
    }

    // Where Qt's line edit runs forever, where the text is far longer than
    // the stretch each answer is looked for in, and where Qt's versions
    // answer differently.
    void answersWhereTheLineEditHangsAndFarIn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const QString xs(300000, u'x');
        const QString pair = QString::fromUtf8("𝐀");
        QTest::newRow("the word at the end") << "12,5 ab" << 7 << 1 << 1 << "" << 7 << 7;
        QTest::newRow("the word at the end, by the caret") << "12,5 ab" << -2 << 1 << 1 << "" << 7 << 7;
        QTest::newRow("the sentence at the end") << "Да. Нет" << -1 << 2 << 1 << "" << 7 << 7;
        QTest::newRow("the word before the end") << "12,5 ab" << 7 << 1 << 0 << "ab" << 5 << 7;
        QTest::newRow("the word at a minus sign at the start") << "-5 + 2" << 0 << 1 << 1 << "-" << 0 << 1;
        QTest::newRow("the word at a space at the start") << " 12" << 0 << 1 << 1 << " " << 0 << 1;
        QTest::newRow("the sentence at the start") << "Да. Нет" << 0 << 2 << 1 << "Да. " << 0 << 4;
        QTest::newRow("a word far in") << xs + " 12,5 " + xs << 300003 << 1 << 1 << "12,5" << 300001 << 300005;
        QTest::newRow("the word after it")
            << xs + " 12,5 + " + xs << 300003 << 1 << 2 << " + " << 300005 << 300008;
        QTest::newRow("a pair far in") << xs + pair + xs << 300000 << 0 << 1 << pair << 300000 << 300002;
        const QString digits(1000000, u'7');
        const int from = 500000 - int(kSpokenReach);
        const int to = 500000 + int(kSpokenReach);
        QTest::newRow("a megabyte of digits, cut at the reach")
            << digits << 500000 << 1 << 1 << digits.mid(from, to - from) << from << to;
        QTest::newRow("the line is the whole text") << digits << 500000 << 4 << 1 << digits << 0 << 1000000;
        QTest::newRow("nothing after the whole text") << digits << 5 << 5 << 2 << "" << -1 << -1;
        // A pasted line feed ends a sentence and a line; Qt's line edit
        // from 6.11 on turns it into a space, so it is no model for these.
        const QString fed = "a\nb. Cd";
        QTest::newRow("the sentence after a line feed") << fed << 3 << 2 << 1 << "b. " << 2 << 5;
        QTest::newRow("the sentence that a line feed ends") << fed << 3 << 2 << 0 << "a\n" << 0 << 2;
        QTest::newRow("the line after a line feed") << fed << 3 << 4 << 1 << "b. Cd" << 2 << 7;
        QTest::newRow("the line that a line feed ends") << fed << 3 << 4 << 0 << "a\n" << 0 << 2;
        QTest::newRow("nothing before the first word") << "Да. Нет" << 1 << 1 << 0 << "" << -1 << -1;
    }
    void answersWhereTheLineEditHangsAndFarIn() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, side);
        QFETCH(QString, piece);
        QFETCH(int, start);
        QFETCH(int, end);
        field_->setText(text);
        const QString expected = QString("%1 %2 %3: [%4,%5] '%6'")
                                     .arg(kBoundaryNames[boundary], kSideNames[side])
                                     .arg(offset)
                                     .arg(start)
                                     .arg(end)
                                     .arg(piece);
        // Compared whole, not printed whole, where a megabyte is the answer.
        const QString answer = Answer(TextOf(field_), offset, boundary, side);
        QVERIFY2(answer == expected, qPrintable(answer.left(200)));
    }

    // The selection and the caret set through the text interface, read
    // back through it and from the field.
    void selectsAsTheLineEdit_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("selection");
        QTest::newRow("forwards") << "set" << 1 << 4 << "1 selection 1-4, caret 4, '2,5'";
        QTest::newRow("backwards") << "set" << 4 << 1 << "1 selection 1-4, caret 1, '2,5'";
        QTest::newRow("to beyond the end") << "set" << 7 << 99 << "1 selection 7-13, caret 13, '3.7e-9'";
        QTest::newRow("from beyond the end, refused") << "set" << 99 << 2 << "0 selection -1--1, caret 13, ''";
        QTest::newRow("added") << "add" << 0 << 4 << "1 selection 0-4, caret 4, '12,5'";
        QTest::newRow("removed") << "remove" << 1 << 4 << "0 selection -1--1, caret 4, ''";
        QTest::newRow("caret moved") << "caret" << 3 << 0 << "0 selection -1--1, caret 3, ''";
        QTest::newRow("caret before the start") << "caret" << -5 << 0 << "0 selection -1--1, caret 0, ''";
        QTest::newRow("caret beyond the end, refused") << "caret" << 99 << 0 << "0 selection -1--1, caret 13, ''";
        QTest::newRow("scrolled to a stretch") << "scroll" << 2 << 6 << "0 selection -1--1, caret 2, ''";
    }
    void selectsAsTheLineEdit() {
        QFETCH(QString, operation);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, selection);
        SetTexts("12,5 + 3.7e-9");
        for (QWidget* widget : {static_cast<QWidget*>(field_), static_cast<QWidget*>(line_)}) {
            QAccessibleTextInterface* text = TextOf(widget);
            if (operation == "set") {
                if (first > 13 && widget == line_) {
                    QTest::ignoreMessage(QtWarningMsg, "QLineEdit::setSelection: Invalid start position (99)");
                }
                text->setSelection(0, first, second);
            } else if (operation == "add") {
                text->addSelection(first, second);
            } else if (operation == "remove") {
                text->setSelection(0, first, second);
                text->removeSelection(0);
            } else if (operation == "caret") {
                text->setCursorPosition(first);
            } else if (operation == "scroll") {
                text->setSelection(0, 0, 3);
                text->scrollToSubstring(first, second);
            }
        }
        QCOMPARE(SelectionOf(field_), selection);
        QCOMPARE(SelectionOf(line_), selection);
        QCOMPARE(field_->cursorPosition(), TextOf(field_)->cursorPosition());
        QCOMPARE(field_->selectedText(), line_->selectedText());
    }

    // Each character's rectangle on the screen, left to right inside the
    // field, and the offset a point in it stands for.
    void placesEachCharacter() {
        const QString text = "12,5 + 3.7e-9";
        // Away from the screen's corner, where the field's and the screen's
        // coordinates would be the same.
        fieldWindow_->move(130, 90);
        field_->move(10, 10);
        field_->resize(300, 30);
        field_->setText(text);
        QTRY_VERIFY(field_->mapToGlobal(QPoint(0, 0)).x() > 130);
        QAccessibleTextInterface* spoken = TextOf(field_);
        const QRect field(field_->mapToGlobal(QPoint(0, 0)), field_->size());
        int left = field.left() - 1;
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect rect = spoken->characterRect(offset);
            const QString where = QString("offset %1 at %2,%3 %4x%5")
                                      .arg(offset)
                                      .arg(rect.x())
                                      .arg(rect.y())
                                      .arg(rect.width())
                                      .arg(rect.height());
            QVERIFY2(field.contains(rect) && rect.width() > 0 && rect.left() > left, qPrintable(where));
            left = rect.left();
            const QPoint inside(rect.left() + rect.width() / 4, rect.center().y());
            QVERIFY2(spoken->offsetAtPoint(inside) == offset, qPrintable(where));
        }
        QVERIFY(spoken->characterRect(-1).isNull());
        QVERIFY(spoken->characterRect(int(text.size())).isNull());
    }

    // A reader's edits are the user's: the field tells them as edited, and
    // undo takes each back in one step.
    void editsAsTheUser_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("caret");
        const auto row = [](const char* name, const QString& operation, int start, int end, const QString& text,
                            const QString& edited, int caret) {
            QTest::newRow(name) << operation << start << end << text << edited << caret;
        };
        row("inserted", "insert", 4, 0, "0", "12,50 + 3.7", 5);
        row("inserted at the end", "insert", 10, 0, "e-9", "12,5 + 3.7e-9", 13);
        row("deleted", "delete", 2, 4, "", "12 + 3.7", 2);
        row("deleted backwards", "delete", 4, 2, "", "12 + 3.7", 2);
        row("deleted beyond the end", "delete", 6, 99, "", "12,5 +", 6);
        row("replaced", "replace", 0, 4, "7", "7 + 3.7", 1);
        row("replaced, nothing by something", "replace", 4, 4, "0", "12,50 + 3.7", 5);
        row("the value set", "value", 0, 0, "5", "5", 1);
        row("inserted beyond the end, refused", "insert", 99, 0, "x", "12,5 + 3.7", 10);
        row("inserted before the start, refused", "insert", -1, 0, "x", "12,5 + 3.7", 10);
    }
    void editsAsTheUser() {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, edited);
        QFETCH(int, caret);
        const QString before = "12,5 + 3.7";
        field_->setText(before);
        QSignalSpy edits(field_, &TTextField::textEdited);
        QAccessibleEditableTextInterface* editable = Accessible(field_)->editableTextInterface();
        if (operation == "insert") editable->insertText(start, text);
        if (operation == "delete") editable->deleteText(start, end);
        if (operation == "replace") editable->replaceText(start, end, text);
        if (operation == "value") Accessible(field_)->setText(QAccessible::Value, text);
        QCOMPARE(field_->text(), edited);
        QCOMPARE(field_->cursorPosition(), caret);
        const bool changed = edited != before;
        QCOMPARE(edits.count(), changed ? 1 : 0);
        QCOMPARE(field_->isUndoAvailable(), changed);
        field_->undo();
        QCOMPARE(field_->text(), before);
    }

    // What the events tell of a change: the stretch between the common
    // start and the common end of the texts, whole surrogate pairs.
    void findsTheChangedStretch_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");
        const auto row = [](const char* name, const QString& before, const QString& after, int position,
                            int removed, int inserted) {
            QTest::newRow(name) << before << after << position << removed << inserted;
        };
        const QString ones(5000, u'1');
        row("the same", "12,5", "12,5", 4, 0, 0);
        row("typed at the end", "12", "125", 2, 0, 1);
        row("typed inside", "15", "125", 1, 0, 1);
        row("a repeated digit typed", "11", "111", 2, 0, 1);
        row("removed", "12,5", "125", 2, 1, 0);
        row("replaced", "12,5 + 3", "12,7 + 3", 3, 1, 1);
        row("all replaced", "12", "7", 0, 2, 1);
        row("from nothing", "", "12", 0, 0, 2);
        row("to nothing", "12", "", 0, 2, 0);
        row("a pair's second half differs", QString::fromUtf8("1𝐀2"), QString::fromUtf8("1𝐁2"), 1, 2, 2);
        row("a pair's first half differs", QString::fromUtf8("1𝐀2"), QString::fromUtf8("1𐐀2"), 1, 2, 2);
        row("far inside a long text", ones + "2" + ones, ones + "37" + ones, 5000, 1, 2);
    }
    void findsTheChangedStretch() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, inserted);
        const TTextChange change = FindTextChange(before, after);
        QCOMPARE(change.position, position);
        QCOMPARE(change.removed, removed);
        QCOMPARE(change.inserted, inserted);
    }

    // The events of each change, as Qt's line edit sends them for the same
    // steps, except where it says less: a replacement is one event, a text
    // set by the program is told by what changed, and an undone change is
    // told at all.
    void tellsEachChange_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("a digit typed") << QStringList{"type 5"} << QStringList{"insert 2 '5' @3", "caret 3"};
        QTest::newRow("Backspace") << QStringList{"key Backspace"} << QStringList{"remove 1 '2' @1", "caret 1"};
        QTest::newRow("Home, then Delete")
            << QStringList{"key Home", "key Delete"} << QStringList{"caret 0", "remove 0 '1' @0"};
        QTest::newRow("Shift+Left selects") << QStringList{"key Shift+Left"} << QStringList{"select 1..2 @1"};
        QTest::newRow("Left ends the selection")
            << QStringList{"key Shift+Left", "key Left"} << QStringList{"select 1..2 @1", "select -1..-1 @1"};
        QTest::newRow("typed over the selection")
            << QStringList{"key Ctrl+A", "type 7"}
            << QStringList{"select 0..2 @2", "update 0 '12' '7' @1", "select -1..-1 @1", "caret 1"};
        QTest::newRow("undone") << QStringList{"type 5", "key Ctrl+Z"}
                                << QStringList{"insert 2 '5' @3", "caret 3", "remove 2 '5' @2", "caret 2"};
        QTest::newRow("set by the program") << QStringList{"set 125"} << QStringList{"insert 2 '5' @3", "caret 3"};
        QTest::newRow("the same set again") << QStringList{"set 12"} << QStringList{};
        QTest::newRow("inserted by a reader")
            << QStringList{"reader insert 1 x"} << QStringList{"caret 1", "insert 1 'x' @2", "caret 2"};
    }
    void tellsEachChange() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, events);
        static const bool listens = ReaderListens();
        if (!listens) {
            // Where a bridge is expected, its absence is a failure.
            QVERIFY2(!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), "no reader listens");
            QSKIP("no accessibility bridge here: the x11 run checks the events");
        }
        field_->setText("12");
        Focus(field_);
        watched = field_;
        told.clear();
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(&Record);
        for (const QString& step : steps) Take(field_, step);
        QAccessible::installUpdateHandler(bridge);
        watched = nullptr;
        QCOMPARE(told.join(" | "), events.join(" | "));
    }
};

VENTAR_UI_TEST_MAIN(TextFieldAccessibleTest)
#include "text_field_accessible_test.moc"
