// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where logical pixels land on the device at the common desktop scales, with
// no widget: edges and rectangles, the device pixel under a pointer as Qt
// reports it, the span that holds a pixel, and a painter set to device
// pixels. The widget begins on an odd logical pixel of its window in most
// rows, where rounding bites.
#include "widgets/DevicePixels.h"

#include <QImage>
#include <QTest>

#include <vector>

namespace {

// A widget at its place in the window, as Qt paints it: the painter goes to
// the window's image, moved to that place and scaled by the image's ratio.
class PlacedInWindow : public QPaintDevice
{
public:
    PlacedInWindow(QImage &window, QPoint place)
        : window(window)
        , place(place)
    {
    }
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    QPaintDevice *redirected(QPoint *offset) const override
    {
        *offset = -place;
        return &window;
    }
    // The painter asks this device its resolution only; the image it paints
    // on answers the rest.
    int metric(PaintDeviceMetric) const override { return 96; }

private:
    QImage &window;
    QPoint place;
};

} // namespace

class TestDevicePixels : public QObject
{
    Q_OBJECT

private slots:
    void edges_data();
    void edges();
    void rect_data();
    void rect();
    void pixelUnderPointer_data();
    void pixelUnderPointer();
    void spanHolding_data();
    void spanHolding();
    void spansAgreeWithPaintedCells_data();
    void spansAgreeWithPaintedCells();
    void painterWorksInDevicePixels_data();
    void painterWorksInDevicePixels();

private:
    static void addScales();
};

// The scales with a widget at several places in its window, and the device
// pixel of the window on which the widget then begins.
void TestDevicePixels::addScales()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("first");
    QTest::newRow("1, at 3") << 1.0 << 3 << 3;
    QTest::newRow("1.25, at 0") << 1.25 << 0 << 0;
    QTest::newRow("1.25, at 3") << 1.25 << 3 << 4; // 3.75
    QTest::newRow("1.25, at 7") << 1.25 << 7 << 9; // 8.75
    QTest::newRow("1.5, at 1") << 1.5 << 1 << 2;   // 1.5, half up
    QTest::newRow("1.5, at 7") << 1.5 << 7 << 11;  // 10.5, half up
    QTest::newRow("1.75, at 0") << 1.75 << 0 << 0;
    QTest::newRow("2, at 1") << 2.0 << 1 << 2;
    QTest::newRow("2, at 7") << 2.0 << 7 << 14;
}

void TestDevicePixels::edges_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("logical");
    QTest::addColumn<int>("device");
    QTest::newRow("1, at 3: 30") << 1.0 << 3 << 30 << 30;
    QTest::newRow("1.25, at 0: 0") << 1.25 << 0 << 0 << 0;
    QTest::newRow("1.25, at 0: 2") << 1.25 << 0 << 2 << 3;    // 2.5 rounds up
    QTest::newRow("1.25, at 3: 1") << 1.25 << 3 << 1 << 1;    // 5 - 4
    QTest::newRow("1.25, at 3: 3") << 1.25 << 3 << 3 << 4;    // 7.5 -> 8, less 4
    QTest::newRow("1.25, at 3: 7") << 1.25 << 3 << 7 << 9;    // 12.5 -> 13, less 4
    QTest::newRow("1.25, at 3: 30") << 1.25 << 3 << 30 << 37; // 41.25 -> 41, less 4
    QTest::newRow("1.5, at 0: 1") << 1.5 << 0 << 1 << 2;
    QTest::newRow("1.5, at 1: 1") << 1.5 << 1 << 1 << 1;    // 3, less 2
    QTest::newRow("1.5, at 7: 2") << 1.5 << 7 << 2 << 3;    // 13.5 -> 14, less 11
    QTest::newRow("1.5, at 7: 30") << 1.5 << 7 << 30 << 45; // 55.5 -> 56, less 11
    QTest::newRow("1.5, at 7: 31") << 1.5 << 7 << 31 << 46; // 57, less 11
    QTest::newRow("2, at 7: 13") << 2.0 << 7 << 13 << 26;
    QTest::newRow("1.5, at 7: before the widget") << 1.5 << 7 << -3 << -5; // 6 - 11
}

void TestDevicePixels::edges()
{
    QFETCH(qreal, ratio);
    QFETCH(int, origin);
    QFETCH(int, logical);
    QFETCH(int, device);
    // The widget's place in its window is the same on both axes here.
    const DeviceMapping mapping(ratio, QPoint(origin, origin));
    QCOMPARE(mapping.x(logical), device);
    QCOMPARE(mapping.y(logical), device);
    // Only the place along the axis counts.
    QCOMPARE(DeviceMapping(ratio, QPoint(origin, 0)).x(logical), device);
    QCOMPARE(DeviceMapping(ratio, QPoint(0, origin)).y(logical), device);
}

void TestDevicePixels::rect_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<QRect>("device");
    QTest::newRow("1") << 1.0 << QPoint(3, 5) << QRect(7, 2, 7, 3) << QRect(7, 2, 7, 3);
    // Left 9 (12.5 -> 13, less 4), right 17 (21.25 -> 21, less 4); top 2
    // (6.25 -> 6, less 4), bottom 6 (10, less 4).
    QTest::newRow("1.25, at (3, 3)") << 1.25 << QPoint(3, 3) << QRect(7, 2, 7, 3) << QRect(9, 2, 8, 4);
    // The same logical width takes 1 and 2 device pixels side by side.
    QTest::newRow("1.5, first of two") << 1.5 << QPoint(1, 0) << QRect(0, 0, 1, 1) << QRect(0, 0, 1, 2);
    QTest::newRow("1.5, second of two") << 1.5 << QPoint(1, 0) << QRect(1, 0, 1, 1) << QRect(1, 0, 2, 2);
    QTest::newRow("2") << 2.0 << QPoint(7, 1) << QRect(4, 4, 10, 5) << QRect(8, 8, 20, 10);
    QTest::newRow("empty stays empty") << 1.5 << QPoint(7, 7) << QRect(3, 3, 0, 0) << QRect(4, 4, 0, 0);
}

void TestDevicePixels::rect()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, origin);
    QFETCH(QRect, logical);
    QFETCH(QRect, device);
    QCOMPARE(DeviceMapping(ratio, origin).rect(logical), device);
}

void TestDevicePixels::pixelUnderPointer_data()
{
    addScales();
}

// Qt reports a pointer on device pixel N of the window at N divided by the
// ratio, less the widget's place; that may come back a hair short of N, as
// it does at 1.25 from 3, at 1.5 from 7 and at 1.75. Anywhere within the
// pixel it is the same pixel, counted from the widget's first.
void TestDevicePixels::pixelUnderPointer()
{
    QFETCH(qreal, ratio);
    QFETCH(int, origin);
    QFETCH(int, first);
    const DeviceMapping mapping(ratio, QPoint(origin, origin));
    for (int pixel = -20; pixel < 300; ++pixel) {
        for (const qreal within : {0.0, 0.5, 0.99}) {
            const qreal reported = (pixel + within) / ratio - origin;
            const QByteArray where = QByteArray::number(pixel) + " + " + QByteArray::number(within);
            QVERIFY2(mapping.pixelX(reported) == pixel - first, where.constData());
            QVERIFY2(mapping.pixelY(reported) == pixel - first, where.constData());
        }
    }
}

void TestDevicePixels::spanHolding_data()
{
    QTest::addColumn<std::vector<int>>("edges");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("span");
    // Three spans: [2, 5), an empty one at 5, and [5, 9).
    const std::vector<int> edges{2, 5, 5, 9};
    QTest::newRow("far before") << edges << -40 << -1;
    QTest::newRow("just before") << edges << 1 << -1;
    QTest::newRow("first pixel") << edges << 2 << 0;
    QTest::newRow("last pixel of the first") << edges << 4 << 0;
    QTest::newRow("past an empty span") << edges << 5 << 2;
    QTest::newRow("last pixel") << edges << 8 << 2;
    QTest::newRow("just after") << edges << 9 << 3;
    QTest::newRow("far after") << edges << 400 << 3;
    QTest::newRow("no spans, before") << std::vector<int>{4} << 3 << -1;
    QTest::newRow("no spans, on the edge") << std::vector<int>{4} << 4 << 0;
    QTest::newRow("all empty") << std::vector<int>{4, 4, 4} << 4 << 2;
}

void TestDevicePixels::spanHolding()
{
    QFETCH(std::vector<int>, edges);
    QFETCH(int, pixel);
    QFETCH(int, span);
    const int count = static_cast<int>(edges.size()) - 1;
    QCOMPARE(::spanHolding(pixel, count, [&](int i) { return edges.at(std::size_t(i)); }), span);
}

void TestDevicePixels::spansAgreeWithPaintedCells_data()
{
    addScales();
}

// Every device pixel of a row of cells 7 logical pixels wide is held by the
// span of the cell whose rectangle covers it; beyond them, by none.
void TestDevicePixels::spansAgreeWithPaintedCells()
{
    QFETCH(qreal, ratio);
    QFETCH(int, origin);
    const DeviceMapping mapping(ratio, QPoint(origin, 0));
    constexpr int Width = 7;
    constexpr int Count = 13;
    const auto edge = [&](int i) { return mapping.x(i * Width); };
    const int end = edge(Count);
    for (int pixel = -3; pixel < end + 3; ++pixel) {
        int covering = pixel < 0 ? -1 : Count;
        for (int cell = 0; cell < Count; ++cell) {
            if (mapping.rect(QRect(cell * Width, 0, Width, 1)).contains(pixel, 0))
                covering = cell;
        }
        QVERIFY2(::spanHolding(pixel, Count, edge) == covering, QByteArray::number(pixel).constData());
    }
}

void TestDevicePixels::painterWorksInDevicePixels_data()
{
    addScales();
}

// Set to device pixels, a painter of the widget fills a rectangle from the
// mapping on whole device pixels, from the one the widget begins on, and
// on no other.
void TestDevicePixels::painterWorksInDevicePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(int, origin);
    QFETCH(int, first);
    QImage window(80, 4, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    window.fill(Qt::white);
    const DeviceMapping mapping(ratio, QPoint(origin, 0));
    const QRect cell = mapping.rect(QRect(0, 0, 7, 1));
    PlacedInWindow widget(window, QPoint(origin, 0));
    {
        QPainter painter(&widget);
        paintInDevicePixels(painter);
        painter.fillRect(cell, Qt::black);
    }
    for (int x = 0; x < window.width(); ++x) {
        const bool inside = x >= first && x < first + cell.width();
        const QColor expected = inside ? Qt::black : Qt::white;
        QVERIFY2(window.pixelColor(x, 0) == expected, QByteArray::number(x).constData());
    }
}

QTEST_GUILESS_MAIN(TestDevicePixels)
#include "tst_devicepixels.moc"
