// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window opens on a scaled screen: ReachablePlace() over rectangles.
#include <QtTest>

#include "widgets/placement.h"

// Runs a table of cases through ReachablePlace(): each row of place_data() names a screen area, a
// window rectangle, a scale and the expected top-left corner, and place() runs once per row. At
// ratio 1 the corner is expected back unchanged. At larger ratios it moves only as far as needed
// to bring the window inside the area, and the area's top and left edges win when the window
// cannot fit.
class ReachablePlaceTest : public QObject {
    Q_OBJECT

private slots:
    void place_data() {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("place");
        // 800 x 740 device pixels, as logical pixels at each scale.
        const QRect at2(0, 0, 400, 370);
        // 800 / 1.5 = 533.3 and 740 / 1.5 = 493.3, both rounded down.
        const QRect at15(0, 0, 533, 493);
        const QRect full(0, 0, 800, 740);
        const QRect main(141, 364, 308, 250);
        QTest::newRow("ratio 1: the designed place, even half off the screen")
            << full << main << 1.0 << QPoint(141, 364);
        QTest::newRow("ratio 1 on a smaller screen: still not moved")
            << QRect(0, 0, 400, 370) << main << 1.0 << QPoint(141, 364);
        QTest::newRow("ratio 2: pulled up and left onto the screen")
            << at2 << main << 2.0 << QPoint(92, 120);
        // 533 - 308 = 225 lies right of 141, so x stays; 493 - 250 = 243 lies above 364, so y
        // moves.
        QTest::newRow("ratio 1.5: pulled up only, it is narrow enough")
            << at15 << main << 1.5 << QPoint(141, 243);
        QTest::newRow("ratio 2, fits already: stays")
            << QRect(0, 0, 1280, 1024) << main << 2.0 << QPoint(141, 364);
        QTest::newRow("ratio 2, bigger than the monitor: its top-left corner on it")
            << at2 << QRect(141, 364, 500, 400) << 2.0 << QPoint(0, 0);
        // The area ends at 30 + 340 = 370, and 370 - 360 = 10 would be above its top, so 30 wins.
        QTest::newRow("ratio 2, available area below a panel: never above it")
            << QRect(0, 30, 400, 340) << QRect(141, 364, 308, 360) << 2.0 << QPoint(92, 30);
        QTest::newRow("ratio 2, second monitor: onto its own area")
            << QRect(1024, 0, 512, 384) << QRect(1024 + 141, 364, 308, 250) << 2.0 << QPoint(1024 + 141, 134);
        QTest::newRow("ratio 2, left of the monitor: onto its left edge")
            << QRect(1024, 0, 512, 384) << QRect(1000, 10, 308, 250) << 2.0 << QPoint(1024, 10);
        QTest::newRow("ratio 2, fitting exactly at the corner: stays")
            << at2 << QRect(92, 120, 308, 250) << 2.0 << QPoint(92, 120);
    }
    void place() {
        QFETCH(QRect, monitor);
        QFETCH(QRect, frame);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, place);
        QCOMPARE(ReachablePlace(monitor, frame, ratio), place);
    }
};

QTEST_APPLESS_MAIN(ReachablePlaceTest)
#include "reachable_place_test.moc"
