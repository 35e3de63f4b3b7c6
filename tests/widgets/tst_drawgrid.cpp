// The grid widget alone, with no window and no game: which cell a point
// falls in, what the owner is asked and when, what assistive technology is
// shown, and where the selection goes when the grid shrinks.
#include "widgets/DrawGrid.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// 10 x 10 cells of 30 x 20 pixels, with a 5-pixel strip beyond the last
// column and the last row.
const QSize GridSize(305, 205);

} // namespace

class TestDrawGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mouseCoord_data();
    void mouseCoord();
    void nearestCell_data();
    void nearestCell();
    void holdingBeyondTheCellsStepsTowardThePaintedCell();
    void accessibleCellsKeepTheirPlaceWhenColumnsChange();
    void pressAsksTheOwnerThenSelects();
    void pressBeyondTheCellsAsksNothing();
    void shrinkingMovesTheSelectionWithoutAsking_data();
    void shrinkingMovesTheSelectionWithoutAsking();
    void setSelectionNeverAsks();

private:
    std::unique_ptr<DrawGrid> grid;
};

void TestDrawGrid::init()
{
    grid = std::make_unique<DrawGrid>();
    grid->resize(GridSize);
    grid->setDefaultColumnWidth(30);
    grid->setDefaultRowHeight(20);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
}

void TestDrawGrid::mouseCoord_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("top left pixel") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("last pixel of the first cell") << QPoint(29, 19) << QPoint(0, 0);
    QTest::newRow("first pixel of the next cell") << QPoint(30, 20) << QPoint(1, 1);
    QTest::newRow("inside a cell") << QPoint(7 * 30 + 12, 3 * 20 + 5) << QPoint(7, 3);
    QTest::newRow("last pixel of the last cell") << QPoint(299, 199) << QPoint(9, 9);
    QTest::newRow("strip beyond the last column") << QPoint(300, 10) << DrawGrid::NoCell;
    QTest::newRow("strip beyond the last row") << QPoint(10, 200) << DrawGrid::NoCell;
    QTest::newRow("left of the grid") << QPoint(-1, 10) << DrawGrid::NoCell;
    QTest::newRow("above the grid") << QPoint(10, -1) << DrawGrid::NoCell;
}

void TestDrawGrid::mouseCoord()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, cell);
    QCOMPARE(grid->mouseCoord(point), cell);
    if (cell != DrawGrid::NoCell)
        QVERIFY(grid->cellRect(cell.x(), cell.y()).contains(point));
}

void TestDrawGrid::nearestCell_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("on a cell") << QPointF(7 * 30 + 12, 3 * 20 + 5) << QPoint(7, 3);
    QTest::newRow("last pixel of the last cell") << QPointF(299.5, 199.5) << QPoint(9, 9);
    QTest::newRow("strip beyond the last column") << QPointF(300, 45) << QPoint(9, 2);
    QTest::newRow("strip beyond the last row") << QPointF(45, 200) << QPoint(1, 9);
    QTest::newRow("left of the grid") << QPointF(-0.5, 65) << QPoint(0, 3);
    QTest::newRow("above the grid") << QPointF(95, -30) << QPoint(3, 0);
    QTest::newRow("far beyond both") << QPointF(900, 900) << QPoint(9, 9);
    QTest::newRow("below and left") << QPointF(-40, 400) << QPoint(0, 9);
}

void TestDrawGrid::nearestCell()
{
    QFETCH(QPointF, point);
    QFETCH(QPoint, cell);
    QCOMPARE(grid->nearestCell(point), cell);
    grid->setColumnCount(0);
    QCOMPARE(grid->nearestCell(point), DrawGrid::NoCell);
}

// Rows 21 pixels high end between two device pixels at 1.5: a pointer on the
// last device pixel of the first row is reported nearer the second row's
// logical edge, but the selection walks to the first row, where the pointer
// is seen, as a click there would choose.
void TestDrawGrid::holdingBeyondTheCellsStepsTowardThePaintedCell()
{
    grid->setDefaultRowHeight(21);
    grid->resize(305, 215);
    const qreal ratio = grid->devicePixelRatioF();
    const auto rowOnDevicePixel = [&](int pixel) { return grid->mouseCoord(QPointF(15, pixel / ratio)).y(); };
    int lastOfFirstRow = 0;
    while (rowOnDevicePixel(lastOfFirstRow + 1) == 0)
        ++lastOfFirstRow;
    QList<QPoint> asked;
    connect(grid.get(), &DrawGrid::selectCell, this,
            [&](int column, int row) { asked << QPoint(column, row); });

    QTest::mousePress(grid.get(), Qt::LeftButton, {}, grid->cellRect(9, 2).center());
    const QPointF beyond(320, lastOfFirstRow / ratio);
    QMouseEvent drag(QEvent::MouseMove, beyond, grid->mapToGlobal(beyond), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.get(), &drag);

    const QList<QPoint> steps{{9, 2}, {9, 1}, {9, 0}};
    QTRY_COMPARE(asked, steps);
    QTest::qWait(3 * DrawGrid::DragStepMilliseconds);
    QCOMPARE(asked, steps);
    QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, beyond.toPoint());
}

// A cell made for assistive technology stays the cell it was made for:
// when the columns change, another place gets a cell of its own, and the
// first comes back as it was.
void TestDrawGrid::accessibleCellsKeepTheirPlaceWhenColumnsChange()
{
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid.get())->tableInterface();
    QVERIFY(table);
    QAccessibleInterface *rowZeroColumnOne = table->cellAt(0, 1);
    const QAccessible::Id kept = QAccessible::uniqueId(rowZeroColumnOne);

    grid->setColumnCount(1);
    QAccessibleInterface *rowOneColumnZero = table->cellAt(1, 0);
    QVERIFY(rowOneColumnZero);
    QCOMPARE(rowOneColumnZero->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(rowOneColumnZero->tableCellInterface()->columnIndex(), 0);
    QVERIFY(QAccessible::uniqueId(rowOneColumnZero) != kept);
    QCOMPARE(QAccessible::accessibleInterface(kept), rowZeroColumnOne);
    QVERIFY(rowZeroColumnOne->state().invalid);

    grid->setColumnCount(10);
    QCOMPARE(QAccessible::uniqueId(table->cellAt(0, 1)), kept);
    QCOMPARE(rowZeroColumnOne->text(QAccessible::Name), QStringLiteral("Row 0, column 1"));
}

// The owner hears of the choice while the old cell is still selected, so it
// can answer it before the selection shows it.
void TestDrawGrid::pressAsksTheOwnerThenSelects()
{
    QList<QPoint> selectedWhenAsked;
    connect(grid.get(), &DrawGrid::selectCell, this,
            [&](int column, int row) { selectedWhenAsked << grid->selection() << QPoint(column, row); });
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->cellRect(4, 6).center());
    QCOMPARE(selectedWhenAsked, QList<QPoint>({DrawGrid::NoCell, QPoint(4, 6)}));
    QCOMPARE(grid->selection(), QPoint(4, 6));
}

void TestDrawGrid::pressBeyondTheCellsAsksNothing()
{
    QSignalSpy asked(grid.get(), &DrawGrid::selectCell);
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, QPoint(302, 100));
    QTest::mouseClick(grid.get(), Qt::RightButton, {}, grid->cellRect(2, 2).center());
    QCOMPARE(asked.count(), 0);
    QCOMPARE(grid->selection(), DrawGrid::NoCell);
}

void TestDrawGrid::shrinkingMovesTheSelectionWithoutAsking_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("selection");
    // The selection is cell (7, 4).
    QTest::newRow("columns to the selected column") << 7 << 10 << QPoint(6, 4);
    QTest::newRow("columns to one beyond it") << 8 << 10 << QPoint(7, 4);
    QTest::newRow("rows to the selected row") << 10 << 4 << QPoint(7, 3);
    QTest::newRow("rows to one beyond it") << 10 << 5 << QPoint(7, 4);
    QTest::newRow("both below it") << 3 << 2 << QPoint(2, 1);
    QTest::newRow("growing") << 20 << 20 << QPoint(7, 4);
}

void TestDrawGrid::shrinkingMovesTheSelectionWithoutAsking()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, selection);
    grid->setSelection(QPoint(7, 4));
    QSignalSpy asked(grid.get(), &DrawGrid::selectCell);
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    QCOMPARE(grid->selection(), selection);
    QCOMPARE(asked.count(), 0);
}

void TestDrawGrid::setSelectionNeverAsks()
{
    QSignalSpy asked(grid.get(), &DrawGrid::selectCell);
    grid->setSelection(QPoint(3, 3));
    QCOMPARE(grid->selection(), QPoint(3, 3));
    grid->setSelection(QPoint(25, 40));
    QCOMPARE(grid->selection(), QPoint(9, 9));
    grid->setSelection(DrawGrid::NoCell);
    QCOMPARE(grid->selection(), DrawGrid::NoCell);
    QCOMPARE(asked.count(), 0);
}

QTEST_MAIN(TestDrawGrid)
#include "tst_drawgrid.moc"
