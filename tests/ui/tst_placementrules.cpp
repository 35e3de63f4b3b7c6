// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens, as computed: centred in the screen's available
// area, frame included, as large as fits, its top left on the screen when
// even its minimum size does not fit. No window: the computation alone.
#include "ui/PlacementRules.h"

#include <QTest>

#include <algorithm>
#include <utility>

class PlacementRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void placesTheClientArea_data();
    void placesTheClientArea();
    void leavesRoomForUnseenPanels_data();
    void leavesRoomForUnseenPanels();
    void resizeStepsReachTheWantedSize_data();
    void resizeStepsReachTheWantedSize();
};

void PlacementRulesTest::placesTheClientArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("client");
    const QSize design(560, 660);
    const QMargins noFrame;
    const QMargins titled(4, 30, 4, 4);
    const QSize noMinimum;

    QTest::newRow("fits, centred") << QRect(0, 0, 1920, 1080) << noFrame << design << noMinimum
                                   << QRect(680, 210, 560, 660);
    // The frame is centred with the window: the client lies off centre by
    // the difference of its top and bottom margins.
    QTest::newRow("fits, frame centred with it")
        << QRect(0, 0, 1920, 1080) << titled << design << noMinimum << QRect(680, 223, 560, 660);
    QTest::newRow("too narrow") << QRect(0, 0, 500, 1080) << noFrame << design << noMinimum
                                << QRect(0, 210, 500, 660);
    QTest::newRow("too low") << QRect(0, 0, 1024, 600) << noFrame << design << noMinimum
                             << QRect(232, 0, 560, 600);
    QTest::newRow("too small both ways, frame on the screen")
        << QRect(0, 0, 480, 360) << QMargins(2, 2, 2, 2) << design << noMinimum << QRect(2, 2, 476, 356);
    // A spare odd pixel goes right and below.
    QTest::newRow("odd sizes") << QRect(0, 0, 1000, 702) << noFrame << QSize(561, 661) << noMinimum
                               << QRect(219, 20, 561, 661);
    QTest::newRow("area beside a panel")
        << QRect(64, 32, 1856, 1048) << noFrame << design << noMinimum << QRect(712, 226, 560, 660);
    QTest::newRow("too small beside a panel")
        << QRect(64, 32, 400, 300) << titled << design << noMinimum << QRect(68, 62, 392, 266);
    QTest::newRow("minimum that fits")
        << QRect(0, 0, 1920, 1080) << noFrame << design << QSize(300, 200) << QRect(680, 210, 560, 660);
    QTest::newRow("minimum too large: its top left shows")
        << QRect(0, 0, 480, 360) << titled << design << QSize(500, 400) << QRect(4, 30, 500, 400);
    QTest::newRow("minimum too large beside a panel: its top left shows")
        << QRect(100, 50, 480, 360) << noFrame << design << QSize(500, 400) << QRect(100, 50, 500, 400);
    QTest::newRow("minimum too wide only: centred down, top left across")
        << QRect(0, 0, 480, 1080) << noFrame << design << QSize(500, 200) << QRect(0, 210, 500, 660);
}

void PlacementRulesTest::placesTheClientArea()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, client);

    QCOMPARE(placeWindow(available, frame, wanted, minimum), client);
}

// Where panels are unseen, a screen that holds the window is left whole;
// one too small loses the panel's allowance at the top.
void PlacementRulesTest::leavesRoomForUnseenPanels_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("room");
    const QMargins titled(3, 30, 3, 3);

    QTest::newRow("holds the window") << QRect(0, 0, 1920, 1048) << titled << QRect(0, 0, 1920, 1048);
    QTest::newRow("holds it exactly") << QRect(0, 0, 566, 693) << titled << QRect(0, 0, 566, 693);
    QTest::newRow("one pixel too low") << QRect(0, 0, 566, 692) << titled << QRect(0, 48, 566, 644);
    QTest::newRow("too low by its frame only") << QRect(0, 0, 960, 680) << titled << QRect(0, 48, 960, 632);
    QTest::newRow("too narrow") << QRect(10, 20, 500, 1000) << QMargins() << QRect(10, 68, 500, 952);
}

void PlacementRulesTest::leavesRoomForUnseenPanels()
{
    QFETCH(QRect, screen);
    QFETCH(QMargins, frame);
    QFETCH(QRect, room);

    QCOMPARE(roomBesidePanels(screen, frame, QSize(560, 660), 48), room);
}

void PlacementRulesTest::resizeStepsReachTheWantedSize_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("at %g", ratio) << ratio;
}

// An X window manager sizes the window to its base size plus whole resize
// steps, all in device pixels; Qt asks for steps of one logical pixel rounded
// (two device pixels at 1.5). The 560 x 660 window must be one of those sizes
// (openbox made it 839 wide at 1.5, counting from the minimum size).
void PlacementRulesTest::resizeStepsReachTheWantedSize()
{
    QFETCH(qreal, ratio);
    const QSize wanted(560, 660);
    const QSize base = resizeStepBase(wanted, ratio);
    const int step = std::max(1, qRound(ratio));
    for (const auto &[length, baseLength] :
         {std::pair(wanted.width(), base.width()), std::pair(wanted.height(), base.height())}) {
        QVERIFY(baseLength > 0 && baseLength < length); // Qt 6.8 sends no empty base
        QCOMPARE((qRound(length * ratio) - qRound(baseLength * ratio)) % step, 0);
    }
}

QTEST_APPLESS_MAIN(PlacementRulesTest)

#include "tst_placementrules.moc"
