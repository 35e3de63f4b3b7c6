// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid widget alone, with no window and no game: which cell a point
// falls in, what the owner is asked and when, what its cell source paints
// and tells, and where the selection goes when the grid shrinks.
#include "support/TenByTenGrid.h"
#include "widgets/DevicePixels.h"
#include "widgets/DrawGrid.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::TenByTenGrid;

namespace {

const QColor Background(1, 2, 3);

// A colour of each cell's own.
QColor colourOf(int column, int row)
{
    return QColor(10 + column, 100 + row, 200);
}

/// Paints each cell in a colour of its own, tells its place in words, and
/// notes what the grid asked.
class RecordingSource final : public DrawGrid::CellSource
{
public:
    struct Paint {
        QPoint cell;
        QRect rect;
        bool painterActive;
    };

    void paintCell(QPainter &painter, int column, int row, const QRect &rect) override
    {
        painted.append({QPoint(column, row), rect, painter.isActive()});
        painter.fillRect(rect, colourOf(column, row));
    }
    QString describeCell(int column, int row) const override
    {
        return QStringLiteral("cell %1 %2").arg(column).arg(row);
    }

    QList<Paint> painted;
};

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
    void sourcePaintsEachCellOnItsDevicePixels();
    void sourcePaintsOnlyTheCellsToRepaint();
    void withoutASourceTheCellsShowTheBackground();
    void sourceDescribesTheAccessibleCells();
    void accessibleCellsKeepTheirPlaceWhenColumnsChange();
    void allCellsChangedDropsTheCellMessages();
    void lastMessageDescribesOnlyTheShotCell();
    void pressAsksTheOwnerThenSelects();
    void pressBeyondTheCellsAsksNothing();
    void shrinkingMovesTheSelectionWithoutAsking_data();
    void shrinkingMovesTheSelectionWithoutAsking();
    void setSelectionNeverAsks();

private:
    QImage shown() const;
    QRect deviceRect(QPoint cell) const;

    RecordingSource source; // outlives the grid that asks it
    std::unique_ptr<DrawGrid> grid;
};

void TestDrawGrid::init()
{
    grid = std::make_unique<DrawGrid>();
    grid->resize(TenByTenGrid);
    grid->setDefaultColumnWidth(30);
    grid->setDefaultRowHeight(20);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, Background);
    grid->setPalette(palette);
    source.painted.clear();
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

QImage TestDrawGrid::shown() const
{
    return grid->grab().toImage();
}

// Where the cell lies on the device; the grid is a window of its own, so it
// begins on the device's first pixel.
QRect TestDrawGrid::deviceRect(QPoint cell) const
{
    return DeviceMapping(grid->devicePixelRatioF(), QPoint(0, 0)).rect(grid->cellRect(cell.x(), cell.y()));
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
    QMouseEvent drag(QEvent::MouseMove, beyond, grid->mapToGlobal(beyond), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grid.get(), &drag);

    const QList<QPoint> steps{{9, 2}, {9, 1}, {9, 0}};
    QTRY_COMPARE(asked, steps);
    QTest::qWait(3 * DrawGrid::DragStepMilliseconds);
    QCOMPARE(asked, steps);
    QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, beyond.toPoint());
}

// Every cell is asked once for the first paint, with the painter the grid
// paints with and the cell's place on the device; what the source paints is
// what shows, and the palette's Base colour fills the rest.
void TestDrawGrid::sourcePaintsEachCellOnItsDevicePixels()
{
    grid->setCellSource(&source);
    const QImage image = shown();
    QCOMPARE(source.painted.size(), 100);
    for (const RecordingSource::Paint &paint : std::as_const(source.painted)) {
        const QString cell = QStringLiteral("cell %1, %2").arg(paint.cell.x()).arg(paint.cell.y());
        QVERIFY2(paint.painterActive, qPrintable(cell));
        QVERIFY2(paint.rect == deviceRect(paint.cell), qPrintable(cell));
        QVERIFY2(image.pixelColor(paint.rect.topLeft()) == colourOf(paint.cell.x(), paint.cell.y()),
                 qPrintable(cell));
        QVERIFY2(image.pixelColor(paint.rect.bottomRight()) == colourOf(paint.cell.x(), paint.cell.y()),
                 qPrintable(cell));
    }
    QCOMPARE(image.pixelColor(image.width() - 1, 0), Background);
    QCOMPARE(image.pixelColor(0, image.height() - 1), Background);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), Background);
    QCOMPARE(image.pixelColor(deviceRect({9, 9}).bottomRight() + QPoint(1, 1)), Background);
}

void TestDrawGrid::sourcePaintsOnlyTheCellsToRepaint()
{
    grid->setCellSource(&source);
    QCoreApplication::processEvents();
    source.painted.clear();
    grid->updateCell(QPoint(4, 6));
    grid->updateCell(QPoint(10, 0)); // beyond the columns
    QTRY_COMPARE(source.painted.size(), 1);
    QCOMPARE(source.painted.first().cell, QPoint(4, 6));
}

void TestDrawGrid::withoutASourceTheCellsShowTheBackground()
{
    const QImage image = shown();
    for (const QPoint cell : {QPoint(0, 0), QPoint(4, 6), QPoint(9, 9)})
        QCOMPARE(image.pixelColor(deviceRect(cell).center()), Background);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), Background);
}

void TestDrawGrid::sourceDescribesTheAccessibleCells()
{
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid.get())->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->cellAt(6, 4)->text(QAccessible::Name), QStringLiteral("Row 6, column 4"));
    grid->setCellSource(&source);
    QCOMPARE(table->cellAt(6, 4)->text(QAccessible::Name), QStringLiteral("Row 6, column 4: cell 4 6"));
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

// After a new game a screen reader that comes back to a cell shot before
// must not read that shot's message over fresh water: a change of every cell
// drops the messages about cells, while one about the whole board, as the
// new game's own, still holds where it is described (before Qt 6.8).
void TestDrawGrid::allCellsChangedDropsTheCellMessages()
{
    grid->setCellSource(&source);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(grid.get());
    QAccessibleInterface *shot = board->tableInterface()->cellAt(6, 4);
    const QString sunk = QStringLiteral("You sunk my boat! Game over!");
    // Told as the owner answers a choice that takes the focus to the cell.
    connect(grid.get(), &DrawGrid::selectCell, this,
            [&](int column, int row) { grid->announce(QPoint(column, row), sunk); });
    grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid.get()));
    grid->setFocus();
    // Read in the name from Qt 6.8 on, in the description before.
    auto read = [shot] {
        return shot->text(QAccessible::Name) + u' ' + shot->text(QAccessible::Description);
    };
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->cellRect(4, 6).center());
    QVERIFY(read().contains(sunk));

    grid->allCellsChanged();
    QVERIFY(!read().contains(sunk));

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const QString newGame = QStringLiteral("New game.");
    grid->announce(DrawGrid::NoCell, newGame);
    grid->allCellsChanged();
    QVERIFY(board->text(QAccessible::Description).startsWith(newGame));
#endif
}

// A message about a shot belongs to the shot cell: after "Game over!" a
// screen reader that visits any other cell, or the board, must not read it
// there.
void TestDrawGrid::lastMessageDescribesOnlyTheShotCell()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("From Qt 6.8 on a message is announced, never kept in a description");
#endif
    grid->setCellSource(&source);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(grid.get());
    QAccessibleTableInterface *table = board->tableInterface();
    const QPoint shot(4, 6);
    const QString sunk = QStringLiteral("You sunk my boat! Game over!");
    grid->announce(shot, sunk);

    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString described = table->cellAt(row, column)->text(QAccessible::Description);
            const QString expected = QPoint(column, row) == shot ? sunk : QString();
            QVERIFY2(described == expected,
                     qPrintable(QStringLiteral("row %1, column %2 described as \"%3\"")
                                    .arg(row)
                                    .arg(column)
                                    .arg(described)));
        }
    }
    QVERIFY2(!board->text(QAccessible::Description).contains(sunk),
             qPrintable(board->text(QAccessible::Description)));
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
    QTest::addColumn<QSize>("cells"); // columns x rows before
    QTest::addColumn<QPoint>("selected");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("selection");
    const QSize ten(10, 10);
    QTest::newRow("columns to the selected column") << ten << QPoint(7, 4) << 7 << 10 << QPoint(6, 4);
    QTest::newRow("columns to one beyond it") << ten << QPoint(7, 4) << 8 << 10 << QPoint(7, 4);
    QTest::newRow("rows to the selected row") << ten << QPoint(7, 4) << 10 << 4 << QPoint(7, 3);
    QTest::newRow("rows to one beyond it") << ten << QPoint(7, 4) << 10 << 5 << QPoint(7, 4);
    QTest::newRow("both below it") << ten << QPoint(7, 4) << 3 << 2 << QPoint(2, 1);
    QTest::newRow("growing") << ten << QPoint(7, 4) << 20 << 20 << QPoint(7, 4);
    // The last cell selected, as the window leaves it when a setting is
    // lowered below it.
    const QSize twelve(12, 12);
    const QPoint last(11, 11);
    QTest::newRow("last cell, columns to its index") << twelve << last << 11 << 12 << QPoint(10, 11);
    QTest::newRow("last cell, columns below it") << twelve << last << 10 << 12 << QPoint(9, 11);
    QTest::newRow("last cell, columns still holding it") << twelve << last << 12 << 12 << last;
    QTest::newRow("last cell, rows to its index") << twelve << last << 12 << 11 << QPoint(11, 10);
    QTest::newRow("last cell, rows below it") << twelve << last << 12 << 10 << QPoint(11, 9);
}

// A lowered count never leaves the selection beyond the cells, and the grid
// asks its owner for no shot on the way.
void TestDrawGrid::shrinkingMovesTheSelectionWithoutAsking()
{
    QFETCH(QSize, cells);
    QFETCH(QPoint, selected);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, selection);
    grid->setColumnCount(cells.width());
    grid->setRowCount(cells.height());
    grid->setSelection(selected);
    QSignalSpy asked(grid.get(), &DrawGrid::selectCell);
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    QCOMPARE(grid->selection(), selection);
    QVERIFY(grid->isCell(grid->selection()));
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
