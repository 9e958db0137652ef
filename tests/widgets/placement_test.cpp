// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows open, decided over plain rectangles: which monitor holds a
// frame, where a frame goes on the active window's monitor, where it opens
// on a scaled monitor, and the centred place of a message window. The
// expected corners are worked out by hand. A platform may report any
// rectangle (a non-finite scale gives some spanning every int): each
// decision has rows at the ends of the coordinate space.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtTest>
#include <cmath>
#include <limits>

#include "widgets/windows/monitor_placement.h"

namespace {

// Two full-HD monitors side by side, the right one smaller and lower.
const QList<QRect> kSideBySide{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
// Two monitors one above the other, the lower one smaller.
const QList<QRect> kStacked{{0, 0, 1920, 1080}, {0, 1080, 1280, 720}};
// A monitor left of the primary one, in negative coordinates.
const QList<QRect> kLeftOfPrimary{{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}};

// Rectangles at the ends of the coordinate space, made from their corners
// (QRect's width and height would overflow).
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
// QRect corners are inclusive, so this one is 2^32 wide and high, more than an int can hold.
const QRect kEverything(QPoint(kMin, kMin), QPoint(kMax, kMax));
const QRect kFarCorner(QPoint(kMax - 100, kMax - 100), QPoint(kMax, kMax));  // 101 x 101
// 100 x 100, reaching from the lowest int up to and including kMin + 99.
const QRect kNearCorner(QPoint(kMin, kMin), QPoint(kMin + 99, kMin + 99));

}  // namespace

// Each slot checks one placement function against a table of rectangles, with no screen or window
// involved. The rule that a frame belongs to the monitor holding most of it, or else to the
// nearest, is tested first, because the placing rows after it build on it.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void monitorOfAFrame_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QRect>("frame");
        // The column is qsizetype, so the rows must cast their numbers: Qt Test rejects a plain
        // int in a column of another type.
        QTest::addColumn<qsizetype>("index");
        QTest::newRow("no monitor at all: none") << QList<QRect>{} << QRect(10, 10, 100, 100) << qsizetype(-1);
        QTest::newRow("one monitor, frame on it")
            << QList<QRect>{{0, 0, 1024, 768}} << QRect(141, 364, 306, 229) << qsizetype(0);
        QTest::newRow("one monitor, frame off it: still that one")
            << QList<QRect>{{0, 0, 1024, 768}} << QRect(5000, 5000, 100, 100) << qsizetype(0);
        QTest::newRow("side by side, on the left") << kSideBySide << QRect(100, 100, 300, 200) << qsizetype(0);
        QTest::newRow("side by side, on the right") << kSideBySide << QRect(2000, 100, 300, 200) << qsizetype(1);
        // The right monitor's last row is 1023, so 24 of the frame's 40 rows are on it and none of
        // its columns reach the left one.
        QTest::newRow("side by side, partly below the smaller right one")
            << kSideBySide << QRect(2000, 1000, 300, 40) << qsizetype(1);
        QTest::newRow("stacked, on the lower") << kStacked << QRect(100, 1200, 300, 200) << qsizetype(1);
        QTest::newRow("stacked, on the upper") << kStacked << QRect(100, 800, 300, 200) << qsizetype(0);
        // 1800..2099: 120 columns on the left monitor, 180 on the right.
        QTest::newRow("straddling, more on the right")
            << kSideBySide << QRect(1800, 100, 300, 200) << qsizetype(1);
        // 1700..1999: 220 columns on the left, 80 on the right.
        QTest::newRow("straddling, more on the left") << kSideBySide << QRect(1700, 100, 300, 200) << qsizetype(0);
        // Rows 1000..1199: 80 on the upper, 120 on the lower.
        QTest::newRow("straddling stacked, more below") << kStacked << QRect(100, 1000, 300, 200) << qsizetype(1);
        // 20 x 80 pixels on the left monitor, 380 x 24 on the right one.
        QTest::newRow("straddling a corner: the larger area wins")
            << kSideBySide << QRect(1900, 1000, 400, 100) << qsizetype(1);
        // With no overlap anywhere, distance decides: the right monitor ends at column 3199, the
        // left one already at 1919.
        QTest::newRow("off every monitor, right of the right one: nearest")
            << kSideBySide << QRect(3300, 100, 100, 100) << qsizetype(1);
        QTest::newRow("off every monitor, left of the left one: nearest")
            << kSideBySide << QRect(-500, 100, 100, 100) << qsizetype(0);
        // The frame starts 121 rows below the left monitor, while the right one is more than 800
        // columns away.
        QTest::newRow("off every monitor, below the left one beside the smaller right one")
            << kSideBySide << QRect(1000, 1200, 100, 100) << qsizetype(0);
        // Measured in rows alone the left monitor would be nearer (121 against 177), but it is
        // also 581 columns away, so both directions have to count.
        QTest::newRow("off every monitor, below the right one: nearer than the left")
            << kSideBySide << QRect(2500, 1200, 100, 100) << qsizetype(1);
        QTest::newRow("off every monitor, below both stacked")
            << kStacked << QRect(100, 2000, 100, 100) << qsizetype(1);
        // 221 columns from the lower monitor against 421 rows from the upper one.
        QTest::newRow("off every monitor, beside the lower stacked one: nearer to it")
            << kStacked << QRect(1500, 1500, 100, 100) << qsizetype(1);
        QTest::newRow("monitor in negative coordinates")
            << kLeftOfPrimary << QRect(-900, -100, 300, 200) << qsizetype(1);
        QTest::newRow("off every monitor, above the one in negative coordinates")
            << kLeftOfPrimary << QRect(-900, -600, 100, 100) << qsizetype(1);
        QTest::newRow("a monitor spanning every int")
            << QList<QRect>{kEverything} << QRect(141, 364, 306, 229) << qsizetype(0);
        // The overlap with each monitor is then the whole monitor: 1920 x 1080 = 2073600 pixels
        // against 1280 x 1024 = 1310720.
        QTest::newRow("a frame spanning every int: the larger monitor")
            << kSideBySide << kEverything << qsizetype(0);
        QTest::newRow("a frame at the far corner: the nearer right monitor")
            << kSideBySide << kFarCorner << qsizetype(1);
        // The gap from kMin + 99 to column 1920 is 2147485469, beyond the range of int, so
        // distances need a wider type to be compared correctly.
        QTest::newRow("a frame at the near corner: the nearer left monitor")
            << kSideBySide << kNearCorner << qsizetype(0);
    }
    void monitorOfAFrame() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QRect, frame);
        QFETCH(qsizetype, index);
        QCOMPARE(MonitorIndexOf(monitors, frame), index);
    }

    // A frame keeps its offset from its own monitor's corner when it moves to the active window's
    // monitor, and is then pulled left or up if it would stick out there. When both are on the
    // same monitor it is not moved at all.
    void placeOnTheActiveWindowsMonitor_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("active");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("no monitor at all: own place")
            << QList<QRect>{} << QRect(195, 485, 250, 200) << QRect(2000, 0, 300, 200) << QPoint(195, 485);
        QTest::newRow("one monitor: own place") << QList<QRect>{{0, 0, 1024, 768}} << QRect(195, 485, 250, 200)
                                                << QRect(141, 364, 306, 229) << QPoint(195, 485);
        QTest::newRow("both on the left one: own place")
            << kSideBySide << QRect(195, 485, 250, 200) << QRect(1500, 300, 306, 229) << QPoint(195, 485);
        QTest::newRow("both on the right one: own place")
            << kSideBySide << QRect(2000, 100, 250, 200) << QRect(2500, 300, 306, 229) << QPoint(2000, 100);
        // The left monitor starts at 0 and the right one at 1920, so 195 becomes 1920 + 195 =
        // 2115; both monitors start at row 0, so 485 stays.
        QTest::newRow("left to right, same offset")
            << kSideBySide << QRect(195, 485, 250, 200) << QRect(2100, 300, 306, 229) << QPoint(2115, 485);
        QTest::newRow("right to left, same offset")
            << kSideBySide << QRect(2115, 485, 250, 200) << QRect(141, 364, 306, 229) << QPoint(195, 485);
        // Offset 1700 from the left monitor's corner is past the smaller
        // right one: its right edge ends at 3200.
        QTest::newRow("pulled left onto the smaller monitor")
            << kSideBySide << QRect(1700, 100, 200, 150) << QRect(2100, 300, 306, 229) << QPoint(3000, 100);
        // Offset 1000 down is past the right monitor's 1024 rows for a frame 150 high.
        QTest::newRow("pulled up onto the shorter monitor")
            << kSideBySide << QRect(100, 1000, 200, 150) << QRect(2100, 300, 306, 229) << QPoint(2020, 874);
        // 1920 + 1800 = 3720 is cut to 3200 - 100 = 3100, and row 1000 to 1024 - 80 = 944.
        QTest::newRow("pulled left and up at once")
            << kSideBySide << QRect(1800, 1000, 100, 80) << QRect(2100, 300, 306, 229) << QPoint(3100, 944);
        QTest::newRow("stacked, upper to lower")
            << kStacked << QRect(195, 485, 250, 200) << QRect(300, 1500, 306, 229) << QPoint(195, 1080 + 485);
        // The offset leads to (1500, 1980); the lower monitor ends at 1280 and 1800, which leaves
        // 1280 - 300 = 980 and 1800 - 100 = 1700.
        QTest::newRow("stacked, pulled onto the lower smaller one")
            << kStacked << QRect(1500, 900, 300, 100) << QRect(300, 1500, 306, 229) << QPoint(980, 1700);
        // Row 1600 is 520 below the lower monitor's top, and that offset is applied to the upper
        // one.
        QTest::newRow("lower to upper keeps the offset")
            << kStacked << QRect(1000, 1600, 250, 150) << QRect(300, 300, 306, 229) << QPoint(1000, 520);
        // 180 of its 300 columns are on the right monitor, so it already belongs there and is left
        // hanging over the edge.
        QTest::newRow("frame straddling, more of it on the active window's monitor: own place")
            << kSideBySide << QRect(1800, 100, 300, 200) << QRect(2500, 300, 306, 229) << QPoint(1800, 100);
        // 220 columns on the left make it a frame of the left monitor, so offset 1700 moves across
        // and is cut to 3200 - 300 = 2900.
        QTest::newRow("frame straddling, more of it on the other monitor: moved and pulled left")
            << kSideBySide << QRect(1700, 100, 300, 200) << QRect(2500, 300, 306, 229) << QPoint(2900, 100);
        QTest::newRow("active window straddling: the monitor with more of it")
            << kSideBySide << QRect(195, 485, 250, 200) << QRect(1800, 300, 300, 229) << QPoint(2115, 485);
        // The nearest is the right monitor, so the offset is 3300 - 1920 = 1380, even though it is
        // larger than that monitor's width.
        QTest::newRow("frame off every monitor belongs to the nearest")
            << kSideBySide << QRect(3300, 100, 250, 200) << QRect(300, 300, 306, 229) << QPoint(1380, 100);
        // -1280 + 195 = -1085 and -200 + 485 = 285.
        QTest::newRow("onto a monitor in negative coordinates")
            << kLeftOfPrimary << QRect(195, 485, 250, 200) << QRect(-900, 0, 306, 229) << QPoint(-1085, 285);
        // -200 + 900 = 700 would end at row 900, but the monitor ends at 824, so the top is 824 -
        // 200 = 624.
        QTest::newRow("onto a monitor in negative coordinates, pulled up")
            << kLeftOfPrimary << QRect(195, 900, 250, 200) << QRect(-900, 0, 306, 229) << QPoint(-1085, 624);
        // The offset from the right monitor is enormous, so both directions are cut: 1920 - 101 =
        // 1819 and 1080 - 101 = 979.
        QTest::newRow("from the far corner onto the active monitor")
            << kSideBySide << kFarCorner << QRect(141, 364, 306, 229) << QPoint(1819, 979);
        // Only an overhang to the right or below is pulled in; a negative offset is carried over
        // as it is, here without wrapping past kMin.
        QTest::newRow("from the near corner onto the active monitor, the same offset")
            << kSideBySide << kNearCorner << QRect(2100, 300, 306, 229) << QPoint(kMin + 1920, kMin);
    }
    void placeOnTheActiveWindowsMonitor() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QRect, frame);
        QFETCH(QRect, active);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceOnMonitorOf(monitors, frame, active), place);
    }

    // A scaled monitor has fewer logical pixels, so a place designed for an unscaled one may lie
    // off it. Above ratio 1 the frame is pulled onto the monitor, its top-left corner taking
    // precedence; at ratio 1, or at one that cannot be used, it stays where it is.
    void reachablePlace_data() {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("place");
        // 800 x 740 device pixels, as logical pixels at each scale.
        const QRect at2(0, 0, 400, 370);
        // 800 / 1.5 and 740 / 1.5, both rounded down.
        const QRect at15(0, 0, 533, 493);
        const QRect full(0, 0, 800, 740);
        // Ends at 141 + 308 = 449 and 364 + 250 = 614; the rows below compare these with the
        // monitor's edges.
        const QRect main(141, 364, 308, 250);
        // Every ordering comparison with NaN is false, so a check such as ratio < 1 alone would
        // let it through.
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const qreal infinity = std::numeric_limits<qreal>::infinity();
        QTest::newRow("ratio 1: the designed place, even half off the screen")
            << full << main << 1.0 << QPoint(141, 364);
        QTest::newRow("ratio 1 on a smaller screen: still not moved") << at2 << main << 1.0 << QPoint(141, 364);
        // 400 - 308 = 92 and 370 - 250 = 120.
        QTest::newRow("ratio 2: pulled up and left onto the screen") << at2 << main << 2.0 << QPoint(92, 120);
        // 449 is within 533, so the column stays. The row would be 493 - 250 = 243, and the
        // fractional ratio takes one more pixel off; whole ratios such as 2 do not.
        QTest::newRow("ratio 1.5: pulled up only, one pixel more for Qt's rounding")
            << at15 << main << 1.5 << QPoint(141, 242);
        QTest::newRow("ratio 2, fits already: stays")
            << QRect(0, 0, 1280, 1024) << main << 2.0 << QPoint(141, 364);
        // Pulling in the far edges would give (-100, -30), so the near edges are applied last and
        // win.
        QTest::newRow("ratio 2, bigger than the monitor: its top-left corner on it")
            << at2 << QRect(141, 364, 500, 400) << 2.0 << QPoint(0, 0);
        // 370 - 360 = 10 would lie under the panel, so the area's top row, 30, holds.
        QTest::newRow("ratio 2, available area below a panel: never above it")
            << QRect(0, 30, 400, 340) << QRect(141, 364, 308, 360) << 2.0 << QPoint(92, 30);
        QTest::newRow("ratio 2, second monitor: onto its own area")
            << QRect(1024, 0, 512, 384) << QRect(1024 + 141, 364, 308, 250) << 2.0 << QPoint(1024 + 141, 134);
        // Unlike PlaceOnMonitorOf(), this also moves a frame to the right: 1000 is left of the
        // monitor's 1024.
        QTest::newRow("ratio 2, left of the monitor: onto its left edge")
            << QRect(1024, 0, 512, 384) << QRect(1000, 10, 308, 250) << 2.0 << QPoint(1024, 10);
        // 92 + 308 = 400 and 120 + 250 = 370 touch the edges exactly, which counts as fitting.
        QTest::newRow("ratio 2, fitting exactly at the corner: stays")
            << at2 << QRect(92, 120, 308, 250) << 2.0 << QPoint(92, 120);
        QTest::newRow("ratio NaN: its own place") << at2 << main << nan << QPoint(141, 364);
        QTest::newRow("ratio infinite: its own place") << at2 << main << infinity << QPoint(141, 364);
        QTest::newRow("ratio below 1: its own place") << at2 << main << 0.5 << QPoint(141, 364);
        // Finite and above 1, so it is used, although it fits no integer type.
        QTest::newRow("ratio 1e300: pulled on as at 2") << at2 << main << 1e300 << QPoint(92, 120);
        QTest::newRow("a monitor spanning every int: stays") << kEverything << main << 2.0 << QPoint(141, 364);
        QTest::newRow("a frame spanning every int: the monitor's corner")
            << at2 << kEverything << 2.0 << QPoint(0, 0);
        // 400 - 101 = 299 and 370 - 101 = 269.
        QTest::newRow("a frame at the far corner: pulled onto the monitor")
            << at2 << kFarCorner << 2.0 << QPoint(299, 269);
        QTest::newRow("a frame at the near corner: onto the monitor's corner")
            << at2 << kNearCorner << 1.5 << QPoint(0, 0);
        // A default QRect has no area, so there is nothing to pull the frame onto; treating it as
        // a monitor would drag the frame to its corner.
        QTest::newRow("an empty monitor: its own place") << QRect() << main << 2.0 << QPoint(141, 364);
    }
    void reachablePlace() {
        QFETCH(QRect, monitor);
        QFETCH(QRect, frame);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, place);
        QCOMPARE(ReachablePlace(monitor, frame, ratio), place);
    }

    // Half of the spare room goes before the window, and spare room below zero counts as none. The
    // two directions are worked out separately, as the wider-only and taller-only rows show.
    void centredPlace_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("centred on the one monitor")
            << QRect(0, 0, 1920, 1080) << QSize(400, 300) << QPoint(760, 390);
        // The spare room is 925 and 669; the halves are rounded down to 462 and 334.
        QTest::newRow("odd room: the extra pixel right and below")
            << QRect(0, 0, 1025, 769) << QSize(100, 100) << QPoint(462, 334);
        QTest::newRow("on the right monitor")
            << QRect(1920, 0, 1280, 1024) << QSize(200, 100) << QPoint(2460, 462);
        QTest::newRow("on the lower monitor") << QRect(0, 1080, 1280, 720) << QSize(280, 120) << QPoint(500, 1380);
        // -1280 + (1280 - 280) / 2 = -780 and -200 + (1024 - 24) / 2 = 300.
        QTest::newRow("on a monitor in negative coordinates")
            << QRect(-1280, -200, 1280, 1024) << QSize(280, 24) << QPoint(-780, 300);
        QTest::newRow("as large as the monitor: its corner")
            << QRect(1920, 0, 1280, 1024) << QSize(1280, 1024) << QPoint(1920, 0);
        QTest::newRow("larger than the monitor: never left of or above it")
            << QRect(1920, 0, 1280, 1024) << QSize(2000, 1200) << QPoint(1920, 0);
        QTest::newRow("wider only: at its left edge, centred in height")
            << QRect(0, 0, 800, 600) << QSize(1000, 200) << QPoint(0, 200);
        QTest::newRow("taller only: centred in width, at its top edge")
            << QRect(0, 0, 800, 600) << QSize(200, 900) << QPoint(300, 0);
        QTest::newRow("larger than a monitor in negative coordinates")
            << QRect(-1280, -200, 1280, 1024) << QSize(1500, 1100) << QPoint(-1280, -200);
        // The spare width is 2^32 - 250, and half of it added to kMin gives -125. The width itself
        // does not fit an int, so the sum has to be done in a wider type.
        QTest::newRow("an area spanning every int") << kEverything << QSize(250, 200) << QPoint(-125, -100);
        QTest::newRow("an area at the far corner") << kFarCorner << QSize(250, 200) << kFarCorner.topLeft();
    }
    void centredPlace() {
        QFETCH(QRect, area);
        QFETCH(QSize, outer);
        QFETCH(QPoint, place);
        QCOMPARE(CentredPlace(area, outer), place);
    }

    // What the window manager leaves of the length asked for: it rounds the
    // device length down to a step of one logical pixel in device pixels.
    static long long KeptByTheWindowManager(int asked, qreal ratio) {
        // At least 1, so the remainder below never divides by zero. At ratio 1.5 the step is 2:
        // asking for 354 gives 531 device pixels, cut to 530, which is only 353 logical ones,
        // while asking for 355 gives 533, cut to 532, and keeps 355.
        const long long step = std::max<long long>(1, std::llround(ratio));
        const long long device = std::llround(asked * ratio);
        return std::llround((device - device % step) / ratio);
    }

    void lengthKeptInResizeSteps_data() {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) QTest::addRow("ratio %g", ratio) << ratio;
    }
    // The length asked for must survive the window manager's rounding without growing more than
    // needed. KeptByTheWindowManager() models that rounding on its own, so the function is checked
    // against its effect and not against a copy of its formula.
    void lengthKeptInResizeSteps() {
        QFETCH(qreal, ratio);
        for (int needed = 1; needed <= 2000; ++needed) {
            const int asked = LengthKeptInResizeSteps(needed, ratio);
            // The message carries the length, because the row name only tells the ratio; the first
            // failing length ends the row.
            QVERIFY2(KeptByTheWindowManager(asked, ratio) >= needed, qPrintable(QString::number(needed)));
            QVERIFY2(asked <= needed + 2, qPrintable(QString::number(needed)));
            // At a whole ratio the device length is already a multiple of the step, so nothing is
            // cut off and nothing may be added.
            if (ratio == std::floor(ratio)) QCOMPARE(asked, needed);
        }
    }

    // Ratios that cannot describe a scaled monitor; the length must come back unchanged, without a
    // division by zero or a conversion of NaN to an integer.
    void lengthKeptAtNoUsableRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("nan") << std::numeric_limits<qreal>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity();
        QTest::newRow("below one") << 0.5;
        QTest::newRow("zero") << 0.0;
    }
    void lengthKeptAtNoUsableRatio() {
        QFETCH(qreal, ratio);
        QCOMPARE(LengthKeptInResizeSteps(354, ratio), 354);
    }
    // At 1.5 a length may need an extra pixel, but the largest int has no room for one, so the
    // result has to stop there instead of wrapping to a negative length.
    void lengthKeptNeverOverflows() {
        constexpr int kLongest = std::numeric_limits<int>::max();
        QCOMPARE(LengthKeptInResizeSteps(kLongest, 1.5), kLongest);
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "placement_test.moc"
