// At a device pixel ratio of 2 the board stays crisp: every line and frame
// pixel is pure black and every cell keeps its exact colour.
#include "ui/SkerrowApplication.h"
#include "WindowFixture.h"

#include <QSet>

class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void boardIsCrispAtScaleTwo();
};

void HiDpiTest::boardIsCrispAtScaleTwo()
{
    WindowFixture f;
    QVERIFY(f.exposed);
    QCOMPARE(f.window.devicePixelRatioF(), 2.0);
    f.check("chkCheats")->setChecked(true);
    f.clickCell(f.findWater());
    f.clickCell(f.findBoat());
    QTest::mouseMove(f.grid(), f.cellCenter({5, 5}));

    const QImage image = f.grid()->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.width(), f.grid()->width() * 2);

    // Only the colours the board paints may appear: no blend of two of them.
    const QSet<QRgb> painted = {qRgb(0, 0, 0),       qRgb(0, 255, 255), qRgb(255, 0, 0),
                                qRgb(0, 0, 255),     qRgb(255, 255, 0), qRgb(166, 202, 240)};
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y) | 0xFF000000);
    }
    QVERIFY2((seen - painted).isEmpty(), qPrintable(QString::number((seen - painted).size())));
    QVERIFY(seen.contains(qRgb(255, 0, 0)));
    QVERIFY(seen.contains(qRgb(0, 0, 255)));

    // A one-pixel line is exactly two device pixels wide, between two fills.
    // The fleet is random, so the cell's fill is read at its centre.
    const QRect cell = f.grid()->cellRect(1, 1);
    const int y = cell.center().y() * 2;
    const int line = cell.right() * 2;
    const QRgb fill = image.pixel(cell.center().x() * 2, y) | 0xFF000000;
    QVERIFY(fill != qRgb(0, 0, 0));
    QCOMPARE(image.pixel(line - 1, y) | 0xFF000000, fill);
    QCOMPARE(image.pixel(line, y) | 0xFF000000, qRgb(0, 0, 0));
    QCOMPARE(image.pixel(line + 1, y) | 0xFF000000, qRgb(0, 0, 0));
    QVERIFY((image.pixel(line + 2, y) | 0xFF000000) != qRgb(0, 0, 0));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    SkerrowApplication application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
