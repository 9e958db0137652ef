// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus mark: plain on whatever the style really paints under
// it, whole at every scale, and beside a radio button's indicator; the
// decisions behind it as tables.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <memory>

#include "widgets/fields/text_field.h"
#include "widgets/look/focus_frame.h"
#include "widgets/look/form_style.h"
#include "widgets/controls/link_label.h"
#include "widgets/look/readable_colour.h"

namespace {

// qt6ct's "darker" colour scheme, the dark palette the program is tried
// with, in QPalette's order of roles.
QPalette DarkerPalette() {
    const char* colours[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                             "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                             "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
    QPalette palette;
    for (int role = 0; role < int(std::size(colours)); ++role) {
        palette.setColor(QPalette::ColorRole(role), QColor(colours[role]));
    }
    return palette;
}

// A form laid out like the program's: a tab page with a group box holding an
// option, a field and a button, and a link on the window.
struct TForm {
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    QRadioButton* option = nullptr;
    TTextField* field = nullptr;
    QPushButton* button = nullptr;
    TLinkLabel* link = new TLinkLabel(&window);

    TForm() {
        QFont font("Liberation Sans");
        font.setPixelSize(11);
        window.setFont(font);
        window.resize(298, 240);
        tabs->setGeometry(0, 0, 298, 200);
        auto* page = new QWidget;
        tabs->addTab(page, "Ток");
        tabs->addTab(new QWidget, "Напряжение");
        auto* box = new QGroupBox("Введите данные", page);
        box->setGeometry(8, 5, 270, 150);
        option = new QRadioButton("I = U/R", box);
        option->setGeometry(8, 24, 65, 17);
        field = new TTextField(box);
        field->setGeometry(103, 37, 75, 21);
        button = new QPushButton("Расчитать", box);
        button->setGeometry(9, 111, 75, 25);
        link->setText("ventar@example.org");
        link->setGeometry(47, 213, 110, 15);
        ApplyFormStyle(&window);
    }
};

// The widget's device pixels as the window shows them, where it really
// stands (a fractional scale puts its edges between pixels), once the
// style's animations have come to rest.
QImage Shown(QWidget* widget) {
    QWidget* window = widget->window();
    const qreal ratio = window->devicePixelRatioF();
    const QRectF area(QPointF(widget->mapTo(window, QPoint())) * ratio, QSizeF(widget->size()) * ratio);
    // The pixels wholly inside it: those at its edges are partly its parent's.
    const QRect pixels(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                       QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    QImage image = window->grab().toImage().copy(pixels);
    for (int i = 0, still = 0; i < 60 && still < 2; ++i) {
        QTest::qWait(50);
        const QImage again = window->grab().toImage().copy(pixels);
        still = again == image ? still + 1 : 0;
        image = again;
    }
    return image;
}

// Where two images of a widget differ by at least 3:1: the focus mark, as
// WCAG measures it against the same pixels unmarked.
QImage MarkOf(const QImage& marked, const QImage& plain) {
    QImage mark(marked.size(), QImage::Format_Mono);
    mark.fill(0);
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (ContrastRatio(marked.pixelColor(x, y), plain.pixelColor(x, y)) >= 3) mark.setPixel(x, y, 1);
        }
    }
    return mark;
}

int Count(const QImage& mark, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += mark.pixelIndex(x, y);
    }
    return count;
}

QRect Bounds(const QImage& mark) {
    QRect bounds;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            if (mark.pixelIndex(x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

class FocusMarkTest : public QObject {
    Q_OBJECT

private slots:
    // The highlight colour where it stands out by 3:1 from every background;
    // otherwise the nearest tone of its hue that does.
    void markColourStandsOutFromEveryBackground_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QList<QColor>>("backgrounds");
        QTest::addColumn<bool>("asDesigned");
        QTest::newRow("Fusion's blue on its light window")
            << QColor("#308cc6") << QList<QColor>{"#efefef"} << true;
        QTest::newRow("dark tab page, lighter than the window")
            << QColor("#12608a") << QList<QColor>{"#222020", "#525254"} << false;
        QTest::newRow("dark field: page, border and base")
            << QColor("#12608a") << QList<QColor>{"#525254", "#2a2a2b", "#3d3d3d"} << false;
        QTest::newRow("light field with a mid-grey border")
            << QColor("#0986d3") << QList<QColor>{"#e7e7e7", "#a0a0a0", "#ffffff"} << false;
        QTest::newRow("Adwaita-Dark's page") << QColor("#15539e") << QList<QColor>{"#2d2d2d"} << false;
        QTest::newRow("black and white at once")
            << QColor("#3584e4") << QList<QColor>{"#000000", "#ffffff"} << true;
        QTest::newRow("navy on black and white")
            << QColor("#000080") << QList<QColor>{"#000000", "#ffffff"} << false;
        QTest::newRow("Wine's highlight on a button face, 3:1 only before rounding")
            << QColor("#3096fa") << QList<QColor>{"#f5f5f5"} << false;
        QTest::newRow("on itself") << QColor("#3584e4") << QList<QColor>{"#3584e4"} << false;
    }
    void markColourStandsOutFromEveryBackground() {
        QFETCH(QColor, designed);
        QFETCH(QList<QColor>, backgrounds);
        QFETCH(bool, asDesigned);
        // As painted: 8 bits a channel.
        const QColor mark = QColor::fromRgba(ContrastingMarkColour(designed, backgrounds).rgba());
        for (const QColor& background : backgrounds) {
            QVERIFY2(ContrastRatio(mark, background) >= 3, qPrintable(mark.name() + " on " + background.name()));
        }
        QCOMPARE(mark == designed, asDesigned);
        // The same hue, where the tone has one.
        if (mark.hslSaturation() > 0 && mark.lightness() > 0 && mark.lightness() < 255) {
            QVERIFY(std::abs(mark.hslHue() - designed.hslHue()) <= 2);
        }
    }

    // A frame of N device pixels lies whole inside the rectangle at every
    // ratio, wherever the rectangle starts: every side N pixels thick, on
    // whole pixels, none outside.
    void frameStripsAreWholeAtEveryScale_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("thickness");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            for (const QPoint position : {QPoint(0, 0), QPoint(37, 38), QPoint(103, 61), QPoint(1, 3)}) {
                for (const QSize size : {QSize(65, 17), QSize(75, 21), QSize(94, 13), QSize(4, 4)}) {
                    for (const int thickness : {1, 3}) {
                        QTest::addRow("x%.2f at %d,%d, %dx%d, %d px", ratio, position.x(), position.y(),
                                      size.width(), size.height(), thickness)
                            << ratio << position << size << thickness;
                    }
                }
            }
        }
    }
    void frameStripsAreWholeAtEveryScale() {
        QFETCH(qreal, ratio);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(int, thickness);
        // The widget's painter: its place in the window, then the scale.
        const QTransform toDevice =
            QTransform::fromTranslate(position.x(), position.y()) * QTransform::fromScale(ratio, ratio);
        const QRectF outer{QPointF(0, 0), QSizeF(size)};
        const QRectF device = toDevice.mapRect(outer);
        const QRect inside(QPoint(int(std::ceil(device.left())), int(std::ceil(device.top()))),
                           QPoint(int(std::floor(device.right())) - 1, int(std::floor(device.bottom())) - 1));
        QImage covered(inside.size(), QImage::Format_Mono);
        covered.fill(0);
        for (const QRectF& strip : FrameStrips(outer, toDevice, thickness)) {
            const QRectF pixels = toDevice.mapRect(strip);
            // On whole pixels, and inside.
            QVERIFY(std::abs(pixels.left() - std::round(pixels.left())) < 1e-6);
            QVERIFY(std::abs(pixels.top() - std::round(pixels.top())) < 1e-6);
            QVERIFY(std::abs(pixels.right() - std::round(pixels.right())) < 1e-6);
            QVERIFY(std::abs(pixels.bottom() - std::round(pixels.bottom())) < 1e-6);
            const QRect whole = pixels.toRect();
            QVERIFY2(
                inside.contains(whole),
                qPrintable(
                    QString("%1,%2 %3x%4").arg(whole.x()).arg(whole.y()).arg(whole.width()).arg(whole.height())));
            for (int y = whole.top(); y <= whole.bottom(); ++y) {
                for (int x = whole.left(); x <= whole.right(); ++x) {
                    QCOMPARE(covered.pixelIndex(x - inside.left(), y - inside.top()), 0);  // no overlap
                    covered.setPixel(x - inside.left(), y - inside.top(), 1);
                }
            }
        }
        // Exactly the ring of `thickness` pixels along the inside edge.
        for (int y = 0; y < inside.height(); ++y) {
            for (int x = 0; x < inside.width(); ++x) {
                const bool ring = x < thickness || y < thickness || x >= inside.width() - thickness ||
                                  y >= inside.height() - thickness;
                QCOMPARE(covered.pixelIndex(x, y), int(ring));
            }
        }
    }

    void devicePixelsOfALine_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1 at 1") << 1.0 << 1.0 << 1;
        QTest::newRow("1 at 1.25") << 1.0 << 1.25 << 1;
        QTest::newRow("1 at 1.5") << 1.0 << 1.5 << 2;
        QTest::newRow("2 at 1.25") << 2.0 << 1.25 << 3;
        QTest::newRow("2 at 1.75") << 2.0 << 1.75 << 4;
        QTest::newRow("2 at 2") << 2.0 << 2.0 << 4;
        QTest::newRow("never none") << 0.2 << 1.0 << 1;
    }
    void devicePixelsOfALine() {
        QFETCH(qreal, width);
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        QCOMPARE(DevicePixels(width, ratio), pixels);
    }

    // The style's own rectangles decide: a focus rectangle round the whole
    // control (Adwaita's) loses the part across the indicator; one beside it
    // already (Fusion's, Windows') stays as it is.
    void focusRectStaysClearOfTheIndicator_data() {
        QTest::addColumn<QRect>("focus");
        QTest::addColumn<QRect>("indicator");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("Adwaita") << QRect(2, 1, 64, 15) << QRect(0, -2, 22, 22) << QRect(23, 1, 43, 15);
        QTest::newRow("Fusion") << QRect(17, 0, 45, 17) << QRect(0, 1, 14, 14) << QRect(17, 0, 45, 17);
        QTest::newRow("Windows") << QRect(15, 0, 45, 17) << QRect(0, 2, 12, 12) << QRect(15, 0, 45, 17);
        QTest::newRow("right to left") << QRect(0, 1, 64, 15) << QRect(44, -2, 22, 22) << QRect(0, 1, 43, 15);
    }
    void focusRectStaysClearOfTheIndicator() {
        QFETCH(QRect, focus);
        QFETCH(QRect, indicator);
        QFETCH(QRect, expected);
        QCOMPARE(FocusRectBesideIndicator(focus, indicator), expected);
    }

    // Under every style and palette, each kind of control's focus mark
    // differs by at least 3:1 from what is drawn there without it (a field's
    // from the surface round it and its base), all round and whole: at least
    // as many such pixels as the control (a tab's caption) is wide and high,
    // twice that for a field, whose mark is two pixels thick; and the
    // outermost rows and columns of the mark filled. Run at several scales.
    void markIsPlainOnWhatIsReallyUnderIt_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("darker");
        QTest::addColumn<QString>("control");
        for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
            for (const bool darker : {false, true}) {
                for (const char* control : {"tab", "option", "field", "button", "link"}) {
                    QTest::addRow("%s, %s palette, %s", style, darker ? "qt6ct's darker" : "its own", control)
                        << QString(style) << darker << QString(control);
                }
            }
        }
    }
    void markIsPlainOnWhatIsReallyUnderIt() {
        QFETCH(QString, style);
        QFETCH(bool, darker);
        QFETCH(QString, control);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) QSKIP("style not installed");
        QApplication::setStyle(style);
        QApplication::setPalette(darker ? DarkerPalette() : QApplication::style()->standardPalette());
        TForm form;
        // Missing glyphs are drawn as boxes that reach past a caption's
        // room, across the frame: the test would blame the mark.
        for (const QChar letter : QString("ТокРасчитать")) {
            QVERIFY2(form.window.fontMetrics().inFont(letter), "no font here has the captions' letters");
        }
        form.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QWidget* widget = form.link;
        if (control == "tab") widget = form.tabs->tabBar();
        if (control == "option") widget = form.option;
        if (control == "field") widget = form.field;
        if (control == "button") widget = form.button;
        widget->setFocus(Qt::TabFocusReason);
        form.window.setAttribute(Qt::WA_KeyboardFocusChange);
        const QImage marked = Shown(widget);
        const qreal ratio = form.window.devicePixelRatioF();
        QImage mark;
        if (control == "field") {
            // A field's mark covers the style's border, which may be a bevel
            // of dark and light lines that no one colour stands out from by
            // 3:1 (Windows): it has to stand out from the surface round the
            // field and from the field's base colour inside.
            form.option->setFocus(Qt::TabFocusReason);  // a field shows its focus however it got it
            const QImage plain = Shown(widget);
            const QColor base = plain.pixelColor(plain.width() - int(8 * ratio), plain.height() / 2);
            const QPoint beside = (widget->mapTo(&form.window, QPoint(-3, widget->height() / 2))) * ratio;
            const QColor surface = form.window.grab().toImage().pixelColor(beside);
            mark = MarkOf(marked, marked);
            for (int y = 0; y < marked.height(); ++y) {
                for (int x = 0; x < marked.width(); ++x) {
                    const QColor pixel = marked.pixelColor(x, y);
                    mark.setPixel(x, y, ContrastRatio(pixel, base) >= 3 && ContrastRatio(pixel, surface) >= 3);
                }
            }
        } else {
            form.window.setAttribute(Qt::WA_KeyboardFocusChange, false);
            mark = MarkOf(marked, Shown(widget));
        }

        QSize extent = widget->size();
        if (QTabBar* bar = form.tabs->tabBar(); widget == bar) {
            // Round the caption: a style may give the tab much more room.
            extent = QSize(bar->fontMetrics().horizontalAdvance(bar->tabText(0)), bar->tabRect(0).height());
        }
        const int least = int((control == "field" ? 2 : 1) * (extent.width() + extent.height()) * ratio);
        const QRect bounds = Bounds(mark);
        const int pixels = Count(mark, mark.rect());
        QVERIFY2(pixels >= least,
                 qPrintable(QString("%1 plainly marked pixels, %2 wanted").arg(pixels).arg(least)));
        // Each outermost row and column of the mark is filled but for its
        // corners, which a rounded style's border may keep.
        const int corner = int(std::ceil(3 * ratio));
        const QList<QRect> sides{
            QRect(bounds.left() + corner, bounds.top(), bounds.width() - 2 * corner, 1),
            QRect(bounds.left() + corner, bounds.bottom(), bounds.width() - 2 * corner, 1),
            QRect(bounds.left(), bounds.top() + corner, 1, bounds.height() - 2 * corner),
            QRect(bounds.right(), bounds.top() + corner, 1, bounds.height() - 2 * corner),
        };
        for (const QRect& side : sides) {
            const int filled = Count(mark, side);
            QVERIFY2(filled == side.width() * side.height(),
                     qPrintable(QString("side at %1,%2 %3x%4 of the mark at %5,%6 %7x%8: %9 pixels marked")
                                    .arg(side.x())
                                    .arg(side.y())
                                    .arg(side.width())
                                    .arg(side.height())
                                    .arg(bounds.x())
                                    .arg(bounds.y())
                                    .arg(bounds.width())
                                    .arg(bounds.height())
                                    .arg(filled)));
        }
        // The mark stays off an option's indicator.
        if (widget == form.option) {
            QStyleOptionButton option;
            option.initFrom(form.option);
            option.text = form.option->text();
            const QRect indicator =
                form.option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, form.option);
            QVERIFY(bounds.left() > (indicator.right() + 1) * ratio - 1);
        }
    }
};

QTEST_MAIN(FocusMarkTest)
#include "focus_mark_test.moc"
