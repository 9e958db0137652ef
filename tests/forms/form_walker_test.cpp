// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks every widget of every window and checks what the user reads: whole
// captions, superscripts right after their letter, group box lines that no
// control touches, one font family. Run under several Qt styles.
#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>

#include "widgets/windows/error_box.h"
#include "widgets/windows/notice.h"
#include "widgets/look/readable_colour.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "widgets/look/designed_properties.h"
#include "forms/about_window.h"
#include "forms/help_window.h"
#include "support/designed_forms.h"
#include "support/window_test_support.h"

namespace {

// The longest message without a space that a calculation can give in one
// line of the box; its last characters must stay readable.
const QString kLongMessage = "'" + QString(81, '9') + "x' is not a valid floating point value.";

QList<QWidget*> Windows() {
    static TErrorBox* errorBox = new TErrorBox("Вентар", kLongMessage);
    static TNotice* notice = new TNotice("Вентар", "Выберите формулу для расчета!");
    return {MainWindow(), AboutWindow(), HelpWindow(), errorBox, notice};
}

QWidget* WindowNamed(const QString& name) {
    for (QWidget* window : Windows()) {
        if (window->objectName() == name) return window;
    }
    return nullptr;
}

// The columns, first and last, where a widget rendered as it stands leaves
// ink that `other` (the same widget in another state) does not; {-1, -1}
// when there are none.
std::pair<int, int> InkColumns(const QImage& image, const QImage& other) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != other.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QImage Rendered(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Where the style draws a button's caption at the given width: the columns
// where the button drawn with its caption differs from it drawn without.
std::pair<int, int> CaptionInk(QAbstractButton* button, int width) {
    const QSize size = button->size();
    const QString text = button->text();
    button->resize(width, size.height());
    const QImage with = Rendered(button);
    button->setText(QString());
    const QImage without = Rendered(button);
    button->setText(text);
    button->resize(size);
    return InkColumns(with, without);
}

// The first column where a label leaves any ink.
int InkLeft(QLabel* label) {
    QImage blank(label->size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return InkColumns(Rendered(label), blank).first;
}

int TextWidth(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// A menu that no bar or menu offers is never seen: Qt's overflow pop-up of a
// menu bar (its hidden extension button's), which some styles make before
// the bar has its width, and which would hold an item only in a window
// narrower than that item.
bool NeverShown(const QWidget* widget) {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (menu == nullptr) return false;
    for (const QObject* offered : menu->menuAction()->associatedObjects()) {
        if (qobject_cast<const QMenuBar*>(offered) || qobject_cast<const QMenu*>(offered)) return false;
    }
    return true;
}

// Which widget shows which face, where it should show its window's.
QString FaceMismatch(const QWidget* widget, const QWidget* window) {
    return QString("%1 (%2): %3, asked for %4; the window: %5")
        .arg(widget->objectName(), widget->metaObject()->className(), QFontInfo(widget->font()).family(),
             widget->font().family(), QFontInfo(window->font()).family());
}

QStyleOptionGroupBox GroupBoxOption(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    return option;
}

// The first pixel row, from the top, where the group box draws a line across
// its width beside the caption: where the style really puts its frame.
int TopLineRow(QGroupBox* box, const QRect& caption) {
    const QColor background = box->palette().color(QPalette::Window);
    QImage image(box->size(), QImage::Format_ARGB32);
    image.fill(background);
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const int from = caption.right() + 4;
    const int to = box->width() - 8;
    for (int y = 0; y < image.height(); ++y) {
        int drawn = 0;
        for (int x = from; x < to; ++x) drawn += image.pixelColor(x, y) != background;
        if (to > from && drawn == to - from) return y;
    }
    return -1;
}

}  // namespace

class FormWalkerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (QWidget* window : Windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        qInfo("style: %s", qPrintable(QApplication::style()->name()));
    }
    void cleanupTestCase() {
        for (QWidget* window : Windows()) window->hide();
    }

    void everyWidget_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        for (QWidget* window : Windows()) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
                const QString row = window->objectName() + "/" + widget->objectName();
                QTest::newRow(qPrintable(row)) << window->objectName() << widget->objectName();
            }
        }
    }
    void everyWidget() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QWidget* form = WindowNamed(window);
        QVERIFY(form);
        QWidget* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);

        // One family for every text of the window.
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(form->font()).family());

        QWidget* parent = widget->parentWidget();
        const bool placed = !widget->isWindow() && !widget->isHidden() && !qobject_cast<QTabBar*>(widget);
        if (placed && (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                       qobject_cast<QGroupBox*>(widget))) {
            // Nothing with text reaches out of its parent.
            QVERIFY2(parent->rect().contains(widget->geometry()), "sticks out of its parent");
        }

        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            // The caption as drawn is as wide as when the button has room to
            // spare: the style cut nothing off at its right.
            const auto [left, right] = CaptionInk(button, button->width());
            const auto [roomyLeft, roomyRight] = CaptionInk(button, button->width() + 200);
            QVERIFY2(roomyLeft >= 0, "no caption drawn");
            QVERIFY2(right - left == roomyRight - roomyLeft,
                     qPrintable(QString("caption drawn %1 px wide, %2 px with room to spare")
                                    .arg(right - left + 1)
                                    .arg(roomyRight - roomyLeft + 1)));
            QVERIFY2(right < button->width() - 1,
                     qPrintable(QString("the caption runs to the button's right edge: ink from %1 to %2 of %3 px")
                                    .arg(left)
                                    .arg(right)
                                    .arg(button->width())));
        }

        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
            QVERIFY(TextWidth(label, label->text()) <= label->contentsRect().width());
            QVERIFY(label->fontMetrics().height() <= label->contentsRect().height());
        }

        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->property(designed::kSuperscriptOf).isValid()) {
            auto* base = parent->findChild<QAbstractButton*>(label->property(designed::kSuperscriptOf).toString());
            QVERIFY(base);
            // Ink to ink: the superscript's first column a little after the
            // caption's last one.
            const int captionEnd = base->x() + CaptionInk(base, base->width()).second;
            const int gap = label->x() + InkLeft(label) - captionEnd - 1;
#ifndef Q_OS_WIN  // measured with the Linux fonts; Wine's stand-in fonts have other widths
            QVERIFY2(gap >= 1 && gap <= 4, qPrintable(QString("gap %1 px").arg(gap)));
#else
            QVERIFY2(gap >= 1, qPrintable(QString("gap %1 px").arg(gap)));
#endif
            QVERIFY2(label->y() < base->y() && label->y() + label->height() > base->y(),
                     "not raised beside its caption");
        }

        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            const QStyleOptionGroupBox option = GroupBoxOption(box);
            const QRect caption =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            QVERIFY(TextWidth(box, box->title()) <= caption.width());
            QVERIFY(box->rect().contains(caption));
            const int line = TopLineRow(box, caption);
            QVERIFY2(line >= 0, "no top line found");
            // The line runs through the caption, and the controls stand below it.
            QVERIFY2(
                line >= caption.top() + 2 && line <= caption.bottom() - 2,
                qPrintable(
                    QString("line at %1, caption %2..%3").arg(line).arg(caption.top()).arg(caption.bottom())));
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(child->y() > line + 1, qPrintable(QString("%1 at %2 touches the line at %3")
                                                               .arg(child->objectName())
                                                               .arg(child->y())
                                                               .arg(line)));
            }
        }

        if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                QStyleOptionTab option;
                option.initFrom(bar);
                option.rect = bar->tabRect(i);
                option.text = bar->tabText(i);
                option.shape = bar->shape();
                const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
                QVERIFY2(TextWidth(bar, bar->tabText(i)) <= text.width(), qPrintable(bar->tabText(i)));
            }
            // At the designed width the four tabs stand in one row, unscrolled.
            QVERIFY2(bar->tabRect(bar->count() - 1).right() < bar->width(), "the tabs need scrolling");
        }
    }

    // Pop-up menus are windows of their own: they must still share the face.
    void menuSharesTheBarsFace() {
        for (QMenu* menu : MainWindow()->findChildren<QMenu*>()) {
            if (NeverShown(menu)) continue;
            QVERIFY2(QFontInfo(menu->font()).family() == QFontInfo(MainWindow()->font()).family(),
                     qPrintable(FaceMismatch(menu, MainWindow())));
            QCOMPARE(menu->font().pixelSize(), MainWindow()->font().pixelSize());
        }
    }

    // Platform themes such as qt6ct give some classes fonts of their own; the
    // window's face and size still win everywhere but in the designed labels.
    void classFontsOfAThemeDoNotWin() {
        QFont themed("DejaVu Serif");
        themed.setPixelSize(15);
        const QStringList classes{"QTabBar", "QMenuBar", "QMenu", "QLabel", "QGroupBox", "QPushButton"};
        for (const QString& name : classes) QApplication::setFont(themed, name.toLatin1());
        TMainWindow form;
        for (const QString& name : classes) QApplication::setFont(QApplication::font(), name.toLatin1());
        const QFont window = form.font();
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (NeverShown(widget)) continue;
            QVERIFY2(QFontInfo(widget->font()).family() == QFontInfo(window).family(),
                     qPrintable(FaceMismatch(widget, &form)));
            if (!widget->property(designed::kOwnFontPixelSize).isValid()) {
                QVERIFY2(widget->font().pixelSize() == window.pixelSize(), qPrintable(widget->objectName()));
            }
        }
    }

    // The designed colours (About's maroon title, Help's navy link) stay on a
    // light window and turn to a lighter tone of their hue on a dark one.
    void designedColoursStayReadable_data() {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light grey") << QColor(240, 240, 240);
        QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35);
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("mid grey") << QColor(128, 128, 128);
    }
    void designedColoursStayReadable() {
        QFETCH(QColor, window);
        const QPalette before = QApplication::palette();
        QPalette palette = before;
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
        const QList<std::pair<QLabel*, QColor>> labels{{AboutWindow()->findChild<QLabel*>("Label1"),
                                                        DesignedColour(DesignedAboutForm(), "Label1")},
                                                       {HelpWindow()->findChild<QLabel*>("Label4"),
                                                        DesignedColour(DesignedHelpForm(), "Label4")}};
        for (const auto& [label, designed] : labels) {
            // As painted: 8 bits a channel.
            const QColor shown = QColor::fromRgba(label->palette().color(QPalette::WindowText).rgba());
            const QColor background = label->parentWidget()->palette().color(QPalette::Window);
            QVERIFY2(ContrastRatio(shown, background) >= 4.5, qPrintable(shown.name()));
            QCOMPARE(shown.toHsl().hslHue(), designed.toHsl().hslHue());
            if (ContrastRatio(designed, background) >= 4.5) QCOMPARE(shown, designed);
        }
        QApplication::setPalette(before);
        const QColor restored = labels[0].first->parentWidget()->palette().color(QPalette::Window);
        QCOMPARE(labels[0].first->palette().color(QPalette::WindowText),
                 ReadableColour(labels[0].second, restored));
    }
};

VENTAR_UI_TEST_MAIN(FormWalkerTest)
#include "form_walker_test.moc"
