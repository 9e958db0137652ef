// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows open, decided over plain rectangles: which monitor holds a
// frame, where a frame goes on the active window's monitor, and the centred
// place of a message window. The expected corners are worked out by hand.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtTest>

#include "widgets/placement.h"

namespace {

// Two full-HD monitors side by side, the right one smaller and lower.
const QList<QRect> kSideBySide{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
// Two monitors one above the other, the lower one smaller.
const QList<QRect> kStacked{{0, 0, 1920, 1080}, {0, 1080, 1280, 720}};
// A monitor left of the primary one, in negative coordinates.
const QList<QRect> kLeftOfPrimary{{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}};

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void monitorOfAFrame_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<qsizetype>("index");
        QTest::newRow("no monitor at all: none") << QList<QRect>{} << QRect(10, 10, 100, 100) << qsizetype(-1);
        QTest::newRow("one monitor, frame on it") << QList<QRect>{{0, 0, 1024, 768}} << QRect(141, 364, 306, 229)
                                                  << qsizetype(0);
        QTest::newRow("one monitor, frame off it: still that one")
            << QList<QRect>{{0, 0, 1024, 768}} << QRect(5000, 5000, 100, 100) << qsizetype(0);
        QTest::newRow("side by side, on the left") << kSideBySide << QRect(100, 100, 300, 200) << qsizetype(0);
        QTest::newRow("side by side, on the right") << kSideBySide << QRect(2000, 100, 300, 200) << qsizetype(1);
        QTest::newRow("side by side, partly below the smaller right one")
            << kSideBySide << QRect(2000, 1000, 300, 40) << qsizetype(1);
        QTest::newRow("stacked, on the lower") << kStacked << QRect(100, 1200, 300, 200) << qsizetype(1);
        QTest::newRow("stacked, on the upper") << kStacked << QRect(100, 800, 300, 200) << qsizetype(0);
        // 1800..2099: 120 columns on the left monitor, 180 on the right.
        QTest::newRow("straddling, more on the right") << kSideBySide << QRect(1800, 100, 300, 200) << qsizetype(1);
        // 1700..1999: 220 columns on the left, 80 on the right.
        QTest::newRow("straddling, more on the left") << kSideBySide << QRect(1700, 100, 300, 200) << qsizetype(0);
        // Rows 1000..1199: 80 on the upper, 120 on the lower.
        QTest::newRow("straddling stacked, more below") << kStacked << QRect(100, 1000, 300, 200) << qsizetype(1);
        // 20 x 80 pixels on the left monitor, 380 x 24 on the right one.
        QTest::newRow("straddling a corner: the larger area wins")
            << kSideBySide << QRect(1900, 1000, 400, 100) << qsizetype(1);
        QTest::newRow("off every monitor, right of the right one: nearest")
            << kSideBySide << QRect(3300, 100, 100, 100) << qsizetype(1);
        QTest::newRow("off every monitor, left of the left one: nearest")
            << kSideBySide << QRect(-500, 100, 100, 100) << qsizetype(0);
        QTest::newRow("off every monitor, below the left one beside the smaller right one")
            << kSideBySide << QRect(1000, 1200, 100, 100) << qsizetype(0);
        QTest::newRow("off every monitor, below the right one: nearer than the left")
            << kSideBySide << QRect(2500, 1200, 100, 100) << qsizetype(1);
        QTest::newRow("off every monitor, below both stacked") << kStacked << QRect(100, 2000, 100, 100)
                                                               << qsizetype(1);
        QTest::newRow("off every monitor, beside the lower stacked one: nearer to it")
            << kStacked << QRect(1500, 1500, 100, 100) << qsizetype(1);
        QTest::newRow("monitor in negative coordinates") << kLeftOfPrimary << QRect(-900, -100, 300, 200)
                                                         << qsizetype(1);
        QTest::newRow("off every monitor, above the one in negative coordinates")
            << kLeftOfPrimary << QRect(-900, -600, 100, 100) << qsizetype(1);
    }
    void monitorOfAFrame() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QRect, frame);
        QFETCH(qsizetype, index);
        QCOMPARE(MonitorIndexOf(monitors, frame), index);
    }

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
        QTest::newRow("left to right, same offset") << kSideBySide << QRect(195, 485, 250, 200)
                                                    << QRect(2100, 300, 306, 229) << QPoint(2115, 485);
        QTest::newRow("right to left, same offset") << kSideBySide << QRect(2115, 485, 250, 200)
                                                    << QRect(141, 364, 306, 229) << QPoint(195, 485);
        // Offset 1700 from the left monitor's corner is past the smaller
        // right one: its right edge ends at 3200.
        QTest::newRow("pulled left onto the smaller monitor")
            << kSideBySide << QRect(1700, 100, 200, 150) << QRect(2100, 300, 306, 229) << QPoint(3000, 100);
        // Offset 1000 down is past the right monitor's 1024 rows for a frame 150 high.
        QTest::newRow("pulled up onto the shorter monitor")
            << kSideBySide << QRect(100, 1000, 200, 150) << QRect(2100, 300, 306, 229) << QPoint(2020, 874);
        QTest::newRow("pulled left and up at once")
            << kSideBySide << QRect(1800, 1000, 100, 80) << QRect(2100, 300, 306, 229) << QPoint(3100, 944);
        QTest::newRow("stacked, upper to lower") << kStacked << QRect(195, 485, 250, 200)
                                                 << QRect(300, 1500, 306, 229) << QPoint(195, 1080 + 485);
        QTest::newRow("stacked, pulled onto the lower smaller one")
            << kStacked << QRect(1500, 900, 300, 100) << QRect(300, 1500, 306, 229) << QPoint(980, 1700);
        QTest::newRow("lower to upper keeps the offset") << kStacked << QRect(1000, 1600, 250, 150)
                                                         << QRect(300, 300, 306, 229) << QPoint(1000, 520);
        QTest::newRow("frame straddling, more of it on the active window's monitor: own place")
            << kSideBySide << QRect(1800, 100, 300, 200) << QRect(2500, 300, 306, 229) << QPoint(1800, 100);
        QTest::newRow("frame straddling, more of it on the other monitor: moved and pulled left")
            << kSideBySide << QRect(1700, 100, 300, 200) << QRect(2500, 300, 306, 229) << QPoint(2900, 100);
        QTest::newRow("active window straddling: the monitor with more of it")
            << kSideBySide << QRect(195, 485, 250, 200) << QRect(1800, 300, 300, 229) << QPoint(2115, 485);
        QTest::newRow("frame off every monitor belongs to the nearest")
            << kSideBySide << QRect(3300, 100, 250, 200) << QRect(300, 300, 306, 229) << QPoint(1380, 100);
        QTest::newRow("onto a monitor in negative coordinates")
            << kLeftOfPrimary << QRect(195, 485, 250, 200) << QRect(-900, 0, 306, 229) << QPoint(-1085, 285);
        QTest::newRow("onto a monitor in negative coordinates, pulled up")
            << kLeftOfPrimary << QRect(195, 900, 250, 200) << QRect(-900, 0, 306, 229) << QPoint(-1085, 624);
    }
    void placeOnTheActiveWindowsMonitor() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QRect, frame);
        QFETCH(QRect, active);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceOnMonitorOf(monitors, frame, active), place);
    }

    void centredPlace_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("centred on the one monitor") << QRect(0, 0, 1920, 1080) << QSize(400, 300) << QPoint(760, 390);
        QTest::newRow("odd room: the extra pixel right and below")
            << QRect(0, 0, 1025, 769) << QSize(100, 100) << QPoint(462, 334);
        QTest::newRow("on the right monitor") << QRect(1920, 0, 1280, 1024) << QSize(200, 100)
                                              << QPoint(2460, 462);
        QTest::newRow("on the lower monitor") << QRect(0, 1080, 1280, 720) << QSize(280, 120) << QPoint(500, 1380);
        QTest::newRow("on a monitor in negative coordinates")
            << QRect(-1280, -200, 1280, 1024) << QSize(280, 24) << QPoint(-780, 300);
        QTest::newRow("as large as the monitor: its corner") << QRect(1920, 0, 1280, 1024) << QSize(1280, 1024)
                                                             << QPoint(1920, 0);
        QTest::newRow("larger than the monitor: never left of or above it")
            << QRect(1920, 0, 1280, 1024) << QSize(2000, 1200) << QPoint(1920, 0);
        QTest::newRow("wider only: at its left edge, centred in height")
            << QRect(0, 0, 800, 600) << QSize(1000, 200) << QPoint(0, 200);
        QTest::newRow("taller only: centred in width, at its top edge")
            << QRect(0, 0, 800, 600) << QSize(200, 900) << QPoint(300, 0);
        QTest::newRow("larger than a monitor in negative coordinates")
            << QRect(-1280, -200, 1280, 1024) << QSize(1500, 1100) << QPoint(-1280, -200);
    }
    void centredPlace() {
        QFETCH(QRect, area);
        QFETCH(QSize, outer);
        QFETCH(QPoint, place);
        QCOMPARE(CentredPlace(area, outer), place);
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "placement_test.moc"
