// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board at the device pixel ratio of this run (QT_SCALE_FACTOR, one run
// a ratio, on a screen large enough for the window at that ratio): painted
// on whole device pixels, and the pointer finds the cell it is over.
// Everything is read from the window as it is on the screen, in device
// pixels.
#include "support/PaintRecorder.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QBackingStore>
#include <QLayout>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
const QSet<QRgb> BoardColours = {Black,
                                 BoardColors::toQColor(BoardColors::WaterColor).rgb(),
                                 BoardColors::toQColor(BoardColors::CheatBoatColor).rgb(),
                                 BoardColors::toQColor(BoardColors::HitColor).rgb(),
                                 BoardColors::toQColor(BoardColors::MissColor).rgb(),
                                 GridSkyBlue.rgb()};

/// Pixels of one colour next to each other along a line of the image.
struct Run {
    int start = 0;
    int length = 0;
    QRgb colour = 0;
    int end() const { return start + length; }
    bool isLine() const { return colour == Black; }
};

/// The runs along count pixels from `from`, one step at a time.
QList<Run> runsAlong(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<Run> runs;
    for (int i = 0; i < count; ++i) {
        const QRgb colour = image.pixel(from + i * step) | 0xFF000000;
        if (runs.isEmpty() || runs.last().colour != colour)
            runs.append({i, 0, colour});
        ++runs.last().length;
    }
    return runs;
}

/// Where the cells lie along one line across the board, read from the
/// picture: the fill of a cell and the line after it, in device pixels
/// from the grid's first pixel.
struct CellSpan {
    int fillStart = 0;
    int lineStart = 0;
    int end = 0; // one past the cell's line
};

/// The cells along a line of runs without a frame: fill and line by turns
/// from the first pixel, then the left-over strip. Empty when the runs are
/// not so.
QList<CellSpan> cellSpans(const QList<Run> &runs)
{
    QList<CellSpan> spans;
    int i = 0;
    while (i + 1 < runs.size() && !runs[i].isLine() && runs[i + 1].isLine()) {
        spans.append({runs[i].start, runs[i + 1].start, runs[i + 1].end()});
        i += 2;
    }
    const bool stripOnly = i == runs.size() || (i + 1 == runs.size() && runs[i].colour == GridSkyBlue.rgb());
    return stripOnly ? spans : QList<CellSpan>();
}

QString describe(const QList<Run> &runs)
{
    QStringList parts;
    for (const Run &run : runs)
        parts << QStringLiteral("%1@%2:%3")
                     .arg(run.length)
                     .arg(run.start)
                     .arg(run.colour, 6, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

/// The window with a game on a board of the given size, Cheats on, one hit
/// and one miss, driven with pointer events at device pixels.
class ScaledBoard : public WindowFixture
{
public:
    bool prepare(int columns, int rows, QPoint nudge)
    {
        if (!exposed)
            return false;
        // Where the grid lies in the window depends on the style's frames;
        // moved by a pixel it may begin between two device pixels.
        QLayout *panel = child<QWidget>("pnlPier")->layout();
        const QMargins margins = panel->contentsMargins();
        const QPoint offsetBefore = gridInWindow();
        panel->setContentsMargins(margins + QMargins(nudge.x(), nudge.y(), 0, 0));
        panel->activate();
        spin("spnColumns")->setValue(columns);
        spin("spnRows")->setValue(rows);
        newGame();
        check("chkCheats")->setChecked(true);
        clickCell(findWater());
        clickCell(findBoat());
        // The pointer comes onto the board and goes, taking the frame with it.
        pointAt(deviceCell({0, 0}).center());
        leaveGrid();
        return grid()->columnCount() == columns && grid()->rowCount() == rows
            && gridInWindow() == offsetBefore + nudge;
    }

    qreal ratio() const { return window.devicePixelRatioF(); }
    /// The window's device pixel edge at a logical edge of the window, as Qt maps it.
    int onDevice(int logical) const { return qRound(logical * ratio()); }
    QPoint gridInWindow() const { return grid()->mapTo(&window, QPoint(0, 0)); }
    /// The grid's device pixels in the window.
    QRect deviceGrid() const
    {
        const QPoint origin = gridInWindow();
        const QPoint end = origin + QPoint(grid()->width(), grid()->height());
        return QRect(QPoint(onDevice(origin.x()), onDevice(origin.y())),
                     QPoint(onDevice(end.x()), onDevice(end.y())) - QPoint(1, 1));
    }
    /// A cell's rectangle, from cellRect, in device pixels of the grid.
    QRect deviceCell(QPoint cell) const
    {
        const QRect logical = grid()->cellRect(cell.x(), cell.y()).translated(gridInWindow());
        const QRect device(
            QPoint(onDevice(logical.left()), onDevice(logical.top())),
            QPoint(onDevice(logical.x() + logical.width()), onDevice(logical.y() + logical.height()))
                - QPoint(1, 1));
        return device.translated(-deviceGrid().topLeft());
    }

    /// The grid as the window shows it now, pending paints done, one pixel
    /// for each device pixel: read from the window's backing store, which
    /// keeps what earlier paints left, unlike a fresh grab().
    QImage shown() const
    {
        QCoreApplication::processEvents();
        const QPaintDevice *device = window.backingStore()->paintDevice();
        if (device->devType() != QInternal::Image)
            return QImage();
        return static_cast<const QImage *>(device)->copy(deviceGrid());
    }

    /// A device pixel of the grid as a point of the grid, exactly.
    QPointF gridPoint(QPoint gridPixel) const
    {
        return QPointF(gridPixel + deviceGrid().topLeft()) / ratio() - QPointF(gridInWindow());
    }
    /// Moves the pointer onto a device pixel of the grid.
    void pointAt(QPoint gridPixel) const
    {
        pointer.moveExactly(QPointF(gridPixel + deviceGrid().topLeft()) / ratio());
    }
    void leaveGrid() const
    {
        const QWidget *strip = child<QWidget>("pnlWaterBottom");
        pointer.moveExactly(strip->mapTo(&window, QPointF(strip->rect().center())));
    }
};

} // namespace

class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boardPaintsWholeDevicePixels_data();
    void boardPaintsWholeDevicePixels();
    void pointerFindsThePaintedCell_data();
    void pointerFindsThePaintedCell();

private:
    void addBoardSizes();
};

void HiDpiTest::initTestCase()
{
    qInfo("device pixel ratio %g", QGuiApplication::primaryScreen()->devicePixelRatio());
}

void HiDpiTest::addBoardSizes()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("nudge"); // of the grid in the window
    for (QSize board : {QSize(10, 10), QSize(11, 27), QSize(16, 16), QSize(23, 19), QSize(30, 30)})
        QTest::addRow("%dx%d", board.width(), board.height()) << board.width() << board.height() << QPoint();
    QTest::newRow("17x13, grid moved by a pixel") << 17 << 13 << QPoint(1, 1);
    QTest::newRow("30x30, grid moved by a pixel") << 30 << 30 << QPoint(1, 1);
}

void HiDpiTest::boardPaintsWholeDevicePixels_data()
{
    addBoardSizes();
}

void HiDpiTest::boardPaintsWholeDevicePixels()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, nudge);
    ScaledBoard f;
    QVERIFY(f.prepare(columns, rows, nudge));
    const int line = std::max(1, qRound(f.ratio()));
    const QImage image = f.shown();
    QCOMPARE(image.size(), f.deviceGrid().size());

    // Only the board's own colours, no blend of two of them anywhere.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            QVERIFY2(BoardColours.contains(pixel),
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(pixel, 8, 16).arg(x).arg(y)));
        }
    }

    // Across every row and down every column: fill and line by turns from
    // the first pixel (no line along the left and top edges), every line as
    // wide, cells within one pixel of each other, each where its cellRect
    // lands on the device.
    struct Direction {
        const char *name;
        int cells;
        int across;
        QPoint step;
    };
    const Direction directions[] = {{"across row", rows, columns, {1, 0}},
                                    {"down column", columns, rows, {0, 1}}};
    for (const Direction &direction : directions) {
        const bool horizontal = direction.step.x() == 1;
        for (int i = 0; i < direction.cells; ++i) {
            const QRect first = f.deviceCell(horizontal ? QPoint(0, i) : QPoint(i, 0));
            const QPoint from = horizontal ? QPoint(0, first.center().y()) : QPoint(first.center().x(), 0);
            const QList<Run> runs =
                runsAlong(image, from, direction.step, horizontal ? image.width() : image.height());
            const QString where = QStringLiteral("%1 %2: %3").arg(direction.name).arg(i).arg(describe(runs));
            const QList<CellSpan> spans = cellSpans(runs);
            QVERIFY2(spans.size() == direction.across, qPrintable(where));
            int narrowest = INT_MAX;
            int widest = 0;
            for (int c = 0; c < spans.size(); ++c) {
                const CellSpan &span = spans[c];
                QVERIFY2(span.end - span.lineStart == line, qPrintable(where));
                narrowest = std::min(narrowest, span.end - span.fillStart);
                widest = std::max(widest, span.end - span.fillStart);
                const QRect cell = f.deviceCell(horizontal ? QPoint(c, i) : QPoint(i, c));
                QVERIFY2(span.fillStart == (horizontal ? cell.left() : cell.top()), qPrintable(where));
                QVERIFY2(span.end == (horizontal ? cell.right() : cell.bottom()) + 1, qPrintable(where));
            }
            QVERIFY2(widest - narrowest <= 1, qPrintable(where));
        }
    }

    // The frame under the pointer: as thick on all four sides, thicker
    // than a line.
    const QPoint framed(columns / 2, rows / 2);
    const QRect cell = f.deviceCell(framed);
    f.pointAt(cell.center());
    const QImage withFrame = f.shown();
    const QList<Run> across = runsAlong(withFrame, {0, cell.center().y()}, {1, 0}, withFrame.width());
    const QList<Run> down = runsAlong(withFrame, {cell.center().x(), 0}, {0, 1}, withFrame.height());
    // The black runs on either side of the framed cell's centre.
    auto sides = [](const QList<Run> &runs, int centre) {
        const auto inside = std::find_if(runs.begin(), runs.end(), [centre](const Run &run) {
            return run.start <= centre && centre < run.end();
        });
        return std::pair((inside - 1)->length, (inside + 1)->length);
    };
    const auto [left, right] = sides(across, cell.center().x());
    const auto [top, bottom] = sides(down, cell.center().y());
    qInfo("ratio %g, %dx%d: line %d, frame %d %d %d %d device pixels", f.ratio(), columns, rows, line, left,
          top, right, bottom);
    QVERIFY2(left == right && left == top && left == bottom,
             qPrintable(describe(across) + QStringLiteral(" / ") + describe(down)));
    QVERIFY(left > line);
}

void HiDpiTest::pointerFindsThePaintedCell_data()
{
    addBoardSizes();
}

// Every device pixel along a row and down a column of cells, and one past
// the cells: the pointer there reaches the grid, and the read-out names the
// cell painted there, or nothing beyond the cells; the accessible cell
// there has the same rectangle; each step repaints at most the two cells
// whose frame changes, and once the pointer has gone the board is as it
// was before.
void HiDpiTest::pointerFindsThePaintedCell()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, nudge);
    ScaledBoard f;
    QVERIFY(f.prepare(columns, rows, nudge));
    const QImage before = f.shown();
    TestSupport::PaintRecorder painted(f.grid());
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(f.grid());
    QVERIFY(board && board->tableInterface());

    const QPoint middle(columns / 2, rows / 2);
    for (const bool horizontal : {true, false}) {
        const QRect middleCell = f.deviceCell(middle);
        const QPoint from =
            horizontal ? QPoint(0, middleCell.center().y()) : QPoint(middleCell.center().x(), 0);
        const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        const int length = horizontal ? before.width() : before.height();
        const QList<CellSpan> spans = cellSpans(runsAlong(before, from, step, length));
        QCOMPARE(spans.size(), horizontal ? columns : rows);

        for (int i = 0; i < spans.last().end + 1 && i < length; ++i) {
            const int index = int(
                std::find_if(spans.begin(), spans.end(), [i](const CellSpan &span) { return i < span.end; })
                - spans.begin());
            const QPoint cell = horizontal ? QPoint(index, middle.y()) : QPoint(middle.x(), index);
            const bool onCell = index < spans.size() && i >= spans[index].fillStart;
            const QPoint pixel = from + i * step;
            const QString where =
                QStringLiteral("device pixel %1 %2").arg(i).arg(horizontal ? "across" : "down");
            QVERIFY2(f.grid()->mouseCoord(f.gridPoint(pixel)) == (onCell ? cell : DrawGrid::NoCell),
                     qPrintable(where));
            painted.clear();
            f.pointAt(pixel);
            QVERIFY2(painted.count() <= 2, qPrintable(where));
            // Also where the device pixel begins a fraction of a logical
            // pixel beyond the grid's logical rectangle.
            QVERIFY2(f.grid()->underMouse(), qPrintable(where));
            QVERIFY2(f.label("lblCurrentColumn") == (onCell ? QString::number(cell.x()) : QString()),
                     qPrintable(where));
            QVERIFY2(f.label("lblCurrentRow") == (onCell ? QString::number(cell.y()) : QString()),
                     qPrintable(where));
            if (!onCell)
                continue;
            QAccessibleInterface *accessible = board->tableInterface()->cellAt(cell.y(), cell.x());
            const QRect inWindow = accessible->rect().translated(-f.window.mapToGlobal(QPoint(0, 0)));
            QCOMPARE(inWindow, f.grid()->cellRect(cell.x(), cell.y()).translated(f.gridInWindow()));
        }
    }
    f.leaveGrid();
    QVERIFY(f.shown() == before);
}

SKERROW_WINDOW_TEST_MAIN(HiDpiTest)

#include "tst_hidpi.moc"
