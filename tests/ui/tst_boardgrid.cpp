// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board grid on the real window: its pixels, the frame that follows the
// pointer, what a pointer move repaints, shooting by mouse and keyboard, and
// the Cheats hot key.
#include "support/PaintRecorder.h"
#include "support/TenByTenGrid.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

using Orlet::Skerrow::CellKind;
using TestSupport::PaintRecorder;
using TestSupport::TenByTenGrid;

namespace {

const QColor Black(0, 0, 0);
const QColor WaterFill = BoardColors::toQColor(BoardColors::WaterColor);
const QColor ShownBoatFill = BoardColors::toQColor(BoardColors::CheatBoatColor);
const QColor HitFill = BoardColors::toQColor(BoardColors::HitColor);
const QColor MissFill = BoardColors::toQColor(BoardColors::MissColor);

// Generous: the offscreen platform may be slow on a busy machine.
constexpr int PatientMilliseconds = 5000;

/// Records the cells the grid asks its owner to shoot, with the time of each.
class ChoiceRecorder : public QObject
{
public:
    explicit ChoiceRecorder(DrawGrid *grid)
    {
        clock.start();
        connect(grid, &DrawGrid::selectCell, this, [this](int column, int row) {
            cells.append({column, row});
            milliseconds.append(clock.elapsed());
        });
    }

    QElapsedTimer clock;
    QList<QPoint> cells;
    QList<qint64> milliseconds;
};

/// Counts the key presses a widget receives with one key.
class KeyPressCounter : public QObject
{
public:
    KeyPressCounter(QWidget *widget, int key)
        : key(key)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == key)
            ++presses;
        return false;
    }

    int key;
    int presses = 0;
};

/// The window, active, with the grid held at TenByTenGrid; the pointer is driven
/// through the native window as a real mouse would, so the grid also sees
/// the pointer enter and leave.
class Board : public WindowFixture
{
public:
    bool prepare()
    {
        if (!activate())
            return false;
        grid()->setFixedSize(TenByTenGrid);
        if (!QTest::qWaitFor([this] { return grid()->size() == TenByTenGrid; }))
            return false;
        // A change of a board-size setting lays the cells out for the new size.
        spin("spnRows")->setValue(11);
        spin("spnRows")->setValue(10);
        settle();
        return grid()->defaultColumnWidth() == 30 && grid()->defaultRowHeight() == 20;
    }

    QRect box(QPoint cell) const { return grid()->cellRect(cell.x(), cell.y()); }

    void movePointer(QPoint gridPoint) const { pointer.move(grid(), gridPoint); }
    void moveTo(QPoint cell) const { movePointer(cellCenter(cell)); }
    void press(QPoint cell) const { pointer.press(grid(), cellCenter(cell)); }
    void release(QPoint gridPoint) const { pointer.release(grid(), gridPoint); }
    void click(QPoint cell) const { pointer.click(grid(), cellCenter(cell)); }

    /// Moves the pointer onto the label strip under the board.
    void leaveGrid() const
    {
        QWidget *strip = child<QWidget>("pnlWaterBottom");
        pointer.move(strip, strip->rect().center());
    }

    void key(Qt::Key key) const { QTest::keyClick(native(), key); }

    /// Lets every pending paint happen.
    static void settle() { QTest::qWait(50); }

    /// The grid as it is on the screen now, pending paints done: unlike
    /// grab(), this shows a cell that was not repainted as it was left.
    QImage shown() const
    {
        settle();
        const QRect area(grid()->mapTo(&window, QPoint(0, 0)), grid()->size());
        return window.screen()
            ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    /// The cells showing the thick frame: black one pixel inside their left
    /// and top edges.
    QList<QPoint> framedCells(const QImage &image) const
    {
        QList<QPoint> framed;
        for (int row = 0; row < grid()->rowCount(); ++row) {
            for (int column = 0; column < grid()->columnCount(); ++column) {
                const QRect r = box({column, row});
                if (image.pixelColor(r.left() + 1, r.center().y()) == Black
                    && image.pixelColor(r.center().x(), r.top() + 1) == Black)
                    framed.append({column, row});
            }
        }
        return framed;
    }

    QList<QPoint> allCells() const
    {
        return cellsWhere([](Orlet::Skerrow::CellState) { return true; });
    }

    int shots() const { return label("lblShotsTaken").toInt(); }
};

} // namespace

class BoardGridTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fillsAreAquaYellowRedAndBlue();
    void cellColours_data();
    void cellColours();
    void neighboursShareOneLineAndTheEdgesHaveNone();
    void framedCellHasAFourPixelBorder();
    void frameFollowsThePointer();
    void pointerMovesPaintOnlyTheCellsThatChange();
    void dragShootsEveryCellCrossed();
    void doubleClickShootsOnce();
    void buttonHeldBeyondTheCellsStepsAndShoots_data();
    void buttonHeldBeyondTheCellsStepsAndShoots();
    void heldButtonStepsEverySixtyMilliseconds();
    void releasedBeyondTheCellsTheSteppingStops();
    void keysShootOnceTheGridHasTheFocus();
    void navigationKeysWithAndWithoutCtrl_data();
    void navigationKeysWithAndWithoutCtrl();
    void keyboardShotMovesTheFrameFromThePointerCell();
    void keyboardCellIsFramedWithThePointerOutside();
    void keyboardFrameGoesWithTheFocus();
    void afterGameOverTheSelectionMovesWithoutAShot();
    void cheatsHotKey_data();
    void cheatsHotKey();
    void heldHotKeyTogglesOnEveryRepeat();
    void loweringACountBelowTheSelectionTakesNoShot_data();
    void loweringACountBelowTheSelectionTakesNoShot();
    void loweringACountToTheSelectedIndexKeepsTheSelectionOnTheBoard_data();
    void loweringACountToTheSelectedIndexKeepsTheSelectionOnTheBoard();

private:
    std::unique_ptr<Board> f;
};

void BoardGridTest::init()
{
    f = std::make_unique<Board>();
    QVERIFY(f->prepare());
}

void BoardGridTest::cleanup()
{
    f.reset();
}

// The fills the player knows the board by, whatever names the program
// gives them.
void BoardGridTest::fillsAreAquaYellowRedAndBlue()
{
    QCOMPARE(WaterFill, QColor(0, 255, 255));
    QCOMPARE(ShownBoatFill, QColor(255, 255, 0));
    QCOMPARE(HitFill, QColor(255, 0, 0));
    QCOMPARE(MissFill, QColor(0, 0, 255));
}

void BoardGridTest::cellColours_data()
{
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<bool>("cheats");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("water") << CellKind::Water << false << WaterFill;
    QTest::newRow("water, Cheats on") << CellKind::Water << true << WaterFill;
    QTest::newRow("unhit boat looks like water") << CellKind::Boat << false << WaterFill;
    QTest::newRow("unhit boat, Cheats on") << CellKind::Boat << true << ShownBoatFill;
    QTest::newRow("hit") << CellKind::Hit << false << HitFill;
    QTest::newRow("hit, Cheats on") << CellKind::Hit << true << HitFill;
    QTest::newRow("miss") << CellKind::Miss << false << MissFill;
    QTest::newRow("miss, Cheats on") << CellKind::Miss << true << MissFill;
}

void BoardGridTest::cellColours()
{
    QFETCH(CellKind, kind);
    QFETCH(bool, cheats);
    QFETCH(QColor, fill);
    f->click(f->findWater());
    f->click(f->findBoat());
    f->check("chkCheats")->setChecked(cheats);
    f->leaveGrid();

    const QPoint cell = f->findKind(kind);
    QVERIFY(cell != DrawGrid::NoCell);
    const QImage image = f->grid()->grab().toImage();
    const QRect r = f->box(cell);
    const QPoint c = r.center();
    // The fill reaches every pixel up to the cell's own line on its last
    // column and last row.
    for (QPoint inside : {c, QPoint(r.left(), c.y()), QPoint(r.right() - 1, c.y()), QPoint(c.x(), r.top()),
                          QPoint(c.x(), r.bottom() - 1)})
        QCOMPARE(image.pixelColor(inside), fill);
    QCOMPARE(image.pixelColor(r.right(), c.y()), Black);
    QCOMPARE(image.pixelColor(c.x(), r.bottom()), Black);
}

void BoardGridTest::neighboursShareOneLineAndTheEdgesHaveNone()
{
    f->click(f->findWater());
    f->click(f->findBoat());
    f->check("chkCheats")->setChecked(true);
    f->leaveGrid();
    const QImage image = f->grid()->grab().toImage();
    const int columns = f->grid()->columnCount();
    const int rows = f->grid()->rowCount();

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect r = f->box({column, row});
            const QPoint c = r.center();
            const QString where = QStringLiteral("cell %1, %2").arg(column).arg(row);
            // One black line between neighbours, on the last pixel of the
            // cell before; none before the first column or row.
            QVERIFY2(image.pixelColor(r.right(), c.y()) == Black, qPrintable(where));
            QVERIFY2(image.pixelColor(r.right() - 1, c.y()) != Black, qPrintable(where));
            QVERIFY2(image.pixelColor(r.left(), c.y()) != Black, qPrintable(where));
            QVERIFY2(image.pixelColor(c.x(), r.bottom()) == Black, qPrintable(where));
            QVERIFY2(image.pixelColor(c.x(), r.bottom() - 1) != Black, qPrintable(where));
            QVERIFY2(image.pixelColor(c.x(), r.top()) != Black, qPrintable(where));
        }
    }

    // Beyond the last column and row lies the grid's sky blue.
    const QRect last = f->box({columns - 1, rows - 1});
    for (int x = last.right() + 1; x < TenByTenGrid.width(); ++x)
        QCOMPARE(image.pixelColor(x, last.center().y()), GridSkyBlue);
    for (int y = last.bottom() + 1; y < TenByTenGrid.height(); ++y)
        QCOMPARE(image.pixelColor(last.center().x(), y), GridSkyBlue);
    QCOMPARE(image.pixelColor(TenByTenGrid.width() - 1, TenByTenGrid.height() - 1), GridSkyBlue);
}

void BoardGridTest::framedCellHasAFourPixelBorder()
{
    // Inside the board the cell's line and a 3-pixel frame make 4 black pixels.
    const QPoint cell(3, 2);
    f->moveTo(cell);
    const QColor fill = WaterFill; // nothing is shot and Cheats is off
    QImage image = f->grid()->grab().toImage();
    const QRect r = f->box(cell);
    const int y = r.center().y();
    const int x = r.center().x();
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(image.pixelColor(r.left() - 2 + i, y), Black);
        QCOMPARE(image.pixelColor(r.right() + 1 - i, y), Black);
        QCOMPARE(image.pixelColor(x, r.top() - 2 + i), Black);
        QCOMPARE(image.pixelColor(x, r.bottom() + 1 - i), Black);
    }
    QCOMPARE(image.pixelColor(r.left() + 3, y), fill);
    QCOMPARE(image.pixelColor(r.right() - 4, y), fill);
    QCOMPARE(image.pixelColor(x, r.top() + 3), fill);
    QCOMPARE(image.pixelColor(x, r.bottom() - 4), fill);
    // Its neighbours keep their fill up to the shared line.
    QCOMPARE(image.pixelColor(r.left() - 2, y), WaterFill);
    QCOMPARE(image.pixelColor(x, r.top() - 2), WaterFill);
    QCOMPARE(image.pixelColor(r.right() + 1, y), WaterFill);

    // In the top-left corner the outer line lies outside the grid: 3 pixels show.
    f->moveTo({0, 0});
    image = f->grid()->grab().toImage();
    const QPoint corner = f->cellCenter({0, 0});
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(image.pixelColor(i, corner.y()), Black);
        QCOMPARE(image.pixelColor(corner.x(), i), Black);
    }
    QVERIFY(image.pixelColor(3, corner.y()) != Black);
    QVERIFY(image.pixelColor(corner.x(), 3) != Black);
}

void BoardGridTest::frameFollowsThePointer()
{
    QVERIFY(f->grid()->hasMouseTracking());
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());

    f->moveTo({7, 3});
    QCOMPARE(f->label("lblCurrentRow"), QStringLiteral("3"));
    QCOMPARE(f->label("lblCurrentColumn"), QStringLiteral("7"));
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{7, 3}}));

    f->moveTo({8, 4});
    QCOMPARE(f->label("lblCurrentRow"), QStringLiteral("4"));
    QCOMPARE(f->label("lblCurrentColumn"), QStringLiteral("8"));
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{8, 4}}));

    f->leaveGrid();
    QCOMPARE(f->label("lblCurrentRow"), QString());
    QCOMPARE(f->label("lblCurrentColumn"), QString());
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());

    // Back onto the cell it left from: the frame and the numbers return.
    f->moveTo({8, 4});
    QCOMPARE(f->label("lblCurrentRow"), QStringLiteral("4"));
    QCOMPARE(f->label("lblCurrentColumn"), QStringLiteral("8"));
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{8, 4}}));

    // The strip beyond the last column, then beyond the last row, is no cell.
    const QRect lastColumn = f->box({9, 4});
    f->movePointer({lastColumn.right() + 3, lastColumn.center().y()});
    QCOMPARE(f->label("lblCurrentRow"), QString());
    QCOMPARE(f->label("lblCurrentColumn"), QString());
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());

    f->moveTo({2, 9});
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{2, 9}}));
    const QRect lastRow = f->box({2, 9});
    f->movePointer({lastRow.center().x(), lastRow.bottom() + 3});
    QCOMPARE(f->label("lblCurrentRow"), QString());
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());

    f->moveTo({0, 0});
    QCOMPARE(f->label("lblCurrentRow"), QStringLiteral("0"));
    QCOMPARE(f->label("lblCurrentColumn"), QStringLiteral("0"));
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{0, 0}}));
}

void BoardGridTest::pointerMovesPaintOnlyTheCellsThatChange()
{
    QVERIFY(f->grid()->hasMouseTracking());
    PaintRecorder painted(f->grid(), PaintRecorder::Keep::CountAndCells);
    f->moveTo({4, 4});
    Board::settle();

    struct Step {
        const char *what;
        std::function<void()> act;
        QList<QPoint> repainted;
    };
    const QPoint inCell = f->cellCenter({4, 4}) + QPoint(5, 3);
    const std::vector<Step> steps = {
        {"within one cell", [&] { f->movePointer(inCell); }, {}},
        {"to the right",
         [&] {
             f->moveTo({5, 4});
         },
         {{4, 4}, {5, 4}}},
        {"down",
         [&] {
             f->moveTo({5, 5});
         },
         {{5, 4}, {5, 5}}},
        {"diagonally",
         [&] {
             f->moveTo({6, 6});
         },
         {{5, 5}, {6, 6}}},
        {"leaving", [&] { f->leaveGrid(); }, {{6, 6}}},
        {"entering onto the same cell",
         [&] {
             f->moveTo({6, 6});
         },
         {{6, 6}}},
    };
    for (const Step &step : steps) {
        painted.clear();
        step.act();
        Board::settle();
        QVERIFY2(painted.cellsByRow() == step.repainted, step.what);
    }

    // Cheats, by its box or its hot key, repaints the whole board once.
    painted.clear();
    f->check("chkCheats")->click();
    Board::settle();
    QCOMPARE(painted.cellsByRow(), f->allCells());
    painted.clear();
    QTest::keyClick(f->native(), Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
    Board::settle();
    QVERIFY(!f->check("chkCheats")->isChecked());
    QCOMPARE(painted.cellsByRow(), f->allCells());
}

void BoardGridTest::dragShootsEveryCellCrossed()
{
    const QList<QPoint> path = {{2, 3}, {3, 3}, {4, 3}, {4, 4}, {4, 5}, {3, 5}};

    f->press(path.first());
    for (QPoint cell : path.mid(1)) {
        f->movePointer(f->cellCenter(cell) + QPoint(-8, -5));
        f->moveTo(cell); // a move within the cell reached shoots nothing more
    }
    f->release(f->cellCenter(path.last()));

    for (QPoint cell : path)
        QVERIFY(f->isShotAt(cell));
    QCOMPARE(f->shots(), path.size());
    QCOMPARE(f->memoLines().size(), path.size());
    QCOMPARE(f->grid()->selection(), path.last());

    // Without the button a move shoots nothing.
    f->moveTo({7, 7});
    QCOMPARE(f->shots(), path.size());
    QVERIFY(!f->isShotAt({7, 7}));
}

void BoardGridTest::doubleClickShootsOnce()
{
    const QPoint cell = f->findWater();
    f->pointer.doubleClick(f->grid(), f->cellCenter(cell));

    QCOMPARE(f->shots(), 1);
    QCOMPARE(f->memoLines(), QStringList({"Missed."}));
    QCOMPARE(f->player.played, QStringList({"MISS1"}));
}

void BoardGridTest::buttonHeldBeyondTheCellsStepsAndShoots_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("beyond"); // grid pixels, past the cells
    QTest::addColumn<QList<QPoint>>("steps");
    // Cells are 30 x 20; the strip past the last column and row is 5 pixels.
    // Just past the left or top edge the pointer is still beyond the cells,
    // though dividing its position would give column or row 0.
    QTest::newRow("beyond the last column")
        << QPoint(4, 6) << QPoint(302, 130) << QList<QPoint>{{5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}};
    QTest::newRow("beyond the last row")
        << QPoint(2, 3) << QPoint(75, 202) << QList<QPoint>{{2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}};
    QTest::newRow("left of the first column")
        << QPoint(5, 6) << QPoint(-3, 130) << QList<QPoint>{{4, 6}, {3, 6}, {2, 6}, {1, 6}, {0, 6}};
    QTest::newRow("above the first row")
        << QPoint(2, 5) << QPoint(75, -3) << QList<QPoint>{{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}};
    QTest::newRow("down and right") << QPoint(4, 6) << QPoint(302, 202)
                                    << QList<QPoint>{{5, 7}, {6, 8}, {7, 9}, {8, 9}, {9, 9}};
    QTest::newRow("up and left") << QPoint(3, 5) << QPoint(-3, -3)
                                 << QList<QPoint>{{2, 4}, {1, 3}, {0, 2}, {0, 1}, {0, 0}};
    QTest::newRow("up and right") << QPoint(6, 3) << QPoint(302, -3) << QList<QPoint>{{7, 2}, {8, 1}, {9, 0}};
    QTest::newRow("down and left") << QPoint(2, 6) << QPoint(-3, 202)
                                   << QList<QPoint>{{1, 7}, {0, 8}, {0, 9}};
    // Beyond one edge but level with a cell, only that way.
    QTest::newRow("beyond the last column, pointer level with a higher row")
        << QPoint(6, 6) << QPoint(302, 50) << QList<QPoint>{{7, 5}, {8, 4}, {9, 3}, {9, 2}};
}

// Each step toward the pointer is a shot, one cell at a time, up to the
// first or last column or row.
void BoardGridTest::buttonHeldBeyondTheCellsStepsAndShoots()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, beyond);
    QFETCH(QList<QPoint>, steps);
    ChoiceRecorder chosen(f->grid());

    f->press(start);
    f->movePointer(beyond);
    QTRY_COMPARE_WITH_TIMEOUT(f->grid()->selection(), steps.last(), PatientMilliseconds);
    // It stops at the last cell: no more steps, no more shots.
    QTest::qWait(5 * DrawGrid::DragStepMilliseconds);
    f->release(beyond);

    QCOMPARE(chosen.cells, QList<QPoint>{start} + steps);
    QCOMPARE(f->grid()->selection(), steps.last());
    QCOMPARE(f->shots(), 1 + steps.size());
    QCOMPARE(f->memoLines().size(), 1 + steps.size());
    for (QPoint cell : chosen.cells)
        QVERIFY(f->isShotAt(cell));
}

// The steps come about 60 ms apart, measured over a walk of five steps. A
// busy machine can only make them later: never closer than 50 ms, and a
// walk stepping ten times slower is stuck.
void BoardGridTest::heldButtonStepsEverySixtyMilliseconds()
{
    ChoiceRecorder chosen(f->grid());

    f->press({4, 4});
    f->movePointer({302, 90});
    QTRY_COMPARE_WITH_TIMEOUT(f->grid()->selection(), QPoint(9, 4), PatientMilliseconds);
    f->release({302, 90});

    // The press shoots at once; the steps follow on the timer.
    QCOMPARE(chosen.cells.size(), 6);
    const double average = double(chosen.milliseconds.last() - chosen.milliseconds[1]) / 4;
    QVERIFY2(average >= 50 && average <= 600, qPrintable(QStringLiteral("steps %1 ms apart").arg(average)));
}

void BoardGridTest::releasedBeyondTheCellsTheSteppingStops()
{
    ChoiceRecorder chosen(f->grid());

    f->press({0, 4});
    f->movePointer({302, 90});
    QTRY_VERIFY_WITH_TIMEOUT(f->grid()->selection().x() >= 2, PatientMilliseconds);
    f->release({302, 90});
    const QList<QPoint> shotBeforeRelease = chosen.cells;
    const int shots = f->shots();

    // Long enough for several more steps, were the grid still stepping.
    QTest::qWait(8 * DrawGrid::DragStepMilliseconds);
    QCOMPARE(chosen.cells, shotBeforeRelease);
    QCOMPARE(f->shots(), shots);
    QCOMPARE(f->grid()->selection(), shotBeforeRelease.last());
    QVERIFY(!f->isShotAt({9, 4}));
}

void BoardGridTest::keysShootOnceTheGridHasTheFocus()
{
    f->click({4, 4});
    QCOMPARE(QApplication::focusWidget(), f->grid());

    struct Press {
        Qt::Key key;
        QPoint reached;
    };
    const std::vector<Press> presses = {
        {Qt::Key_Right, {5, 4}}, {Qt::Key_Down, {5, 5}}, {Qt::Key_Left, {4, 5}},   {Qt::Key_Up, {4, 4}},
        {Qt::Key_Home, {0, 4}},  {Qt::Key_End, {9, 4}},  {Qt::Key_PageUp, {9, 0}}, {Qt::Key_PageDown, {9, 9}},
    };
    int lines = 1;
    for (const Press &press : presses) {
        const QString key = QKeySequence(press.key).toString();
        f->key(press.key);
        ++lines;
        QVERIFY2(f->grid()->selection() == press.reached, qPrintable(key));
        QVERIFY2(f->isShotAt(press.reached), qPrintable(key));
        QVERIFY2(f->memoLines().size() == lines, qPrintable(key));
        // The frame moves with the selection.
        QVERIFY2(f->framedCells(f->shown()) == QList<QPoint>({press.reached}), qPrintable(key));
    }
    // Up came back to the first cell: a shot all the same, answered as repeated.
    QCOMPARE(f->shots(), lines - 1);
}

void BoardGridTest::navigationKeysWithAndWithoutCtrl_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("shot");
    // On a board of 12 columns and 14 rows, so that a column is never
    // mistaken for a row.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint fromMiddle;
        QPoint fromNearTop;
    };
    const Case cases[] = {
        {"Home", Qt::Key_Home, none, {0, 6}, {0, 2}},
        {"End", Qt::Key_End, none, {11, 6}, {11, 2}},
        {"Page Up", Qt::Key_PageUp, none, {4, 0}, {7, 0}},
        {"Page Down", Qt::Key_PageDown, none, {4, 13}, {7, 13}},
        {"Ctrl+Home", Qt::Key_Home, ctrl, {0, 0}, {0, 0}},
        {"Ctrl+End", Qt::Key_End, ctrl, {11, 13}, {11, 13}},
        {"Ctrl+Page Up", Qt::Key_PageUp, ctrl, {4, 0}, {7, 0}},
        {"Ctrl+Page Down", Qt::Key_PageDown, ctrl, {4, 13}, {7, 13}},
    };
    for (const Case &c : cases) {
        QTest::addRow("%s from (4,6)", c.name) << c.key << c.modifiers << QPoint(4, 6) << c.fromMiddle;
        QTest::addRow("%s from (7,2)", c.name) << c.key << c.modifiers << QPoint(7, 2) << c.fromNearTop;
    }
}

void BoardGridTest::navigationKeysWithAndWithoutCtrl()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, start);
    QFETCH(QPoint, shot);
    f->spin("spnColumns")->setValue(12);
    f->spin("spnRows")->setValue(14);
    f->newGame();
    f->click(start);
    ChoiceRecorder chosen(f->grid());

    QTest::keyClick(f->native(), key, modifiers);

    QCOMPARE(chosen.cells, QList<QPoint>{shot});
    QCOMPARE(f->grid()->selection(), shot);
    QVERIFY(f->isShotAt(shot));
    QCOMPARE(f->shots(), 2);
}

void BoardGridTest::keyboardShotMovesTheFrameFromThePointerCell()
{
    f->click({4, 4});
    f->moveTo({7, 2}); // the pointer rests elsewhere, framing its cell
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{7, 2}}));

    f->key(Qt::Key_Right);

    QCOMPARE(f->grid()->selection(), QPoint(5, 4));
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{5, 4}}));
}

// A player on the keyboard sees the cell the keys act on: the same frame as
// the pointer's, from the first key, which only selects, through a repeated
// shot, which changes no cell.
void BoardGridTest::keyboardCellIsFramedWithThePointerOutside()
{
    // As on the way to New Game: over the board and out again.
    f->moveTo({5, 5});
    f->leaveGrid();
    for (int game = 0; game < 2; ++game) {
        f->grid()->setFocus(Qt::TabFocusReason);
        f->key(Qt::Key_Down);
        QCOMPARE(f->shots(), 0);
        QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{0, 0}}));

        const QList<QPair<Qt::Key, QPoint>> steps = {
            {Qt::Key_Right, {1, 0}}, {Qt::Key_Left, {0, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_End, {9, 0}}};
        for (const auto &[key, cell] : steps) {
            f->key(key);
            QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({cell}));
        }
        QCOMPARE(f->shots(), 3); // the second Right repeated a shot
        // After New Game from the keyboard, the first key is again one that
        // only selects, and shows where it landed.
        QTest::keyClick(f->native(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f->shots(), 0);
        QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());
    }
}

void BoardGridTest::keyboardFrameGoesWithTheFocus()
{
    f->click({4, 4});
    f->leaveGrid();
    // A click and no key: the frame follows the pointer alone, as before.
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());
    f->key(Qt::Key_Right);
    const QImage byKey = f->shown();
    QCOMPARE(f->framedCells(byKey), QList<QPoint>({{5, 4}}));

    // The keyboard's frame is the pointer's, pixel for pixel: no other mark.
    f->moveTo({5, 4});
    QCOMPARE(f->shown(), byKey);

    // The pointer over the board takes the frame back under it.
    f->moveTo({2, 7});
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{2, 7}}));
    f->leaveGrid();
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());

    f->key(Qt::Key_Down);
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{5, 5}}));
    // The board loses the focus: nothing shows where keys would act.
    f->spin("spnBoats")->setFocus();
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>());
    // Back by Tab, the first key shoots from the selection and shows it.
    f->grid()->setFocus(Qt::BacktabFocusReason);
    f->key(Qt::Key_Left);
    QCOMPARE(f->framedCells(f->shown()), QList<QPoint>({{4, 5}}));
    QVERIFY(f->isShotAt({4, 5}));
}

void BoardGridTest::afterGameOverTheSelectionMovesWithoutAShot()
{
    // One click per boat cell at most: a click that fails to sink anything
    // ends the loop instead of repeating for ever.
    const int boatCells = 4 * f->game().BoatCount();
    for (int clicks = 0; clicks < boatCells && f->findBoat() != DrawGrid::NoCell; ++clicks)
        f->click(f->findBoat());
    QCOMPARE(f->findBoat(), DrawGrid::NoCell);
    QCOMPARE(f->memoLines().first(), QStringLiteral("Game over!"));
    QVERIFY(f->game().GameOver());
    const QStringList memo = f->memoLines();
    const QStringList played = f->player.played;
    const QString shots = f->label("lblShotsTaken");
    const QString boats = f->label("lblBoatsRemaining");
    const QPoint water = f->findWater();

    f->click(water);
    QCOMPARE(f->grid()->selection(), water);
    f->key(Qt::Key_Down);
    QCOMPARE(f->grid()->selection(), water + QPoint(0, water.y() < 9 ? 1 : 0));
    f->press(f->findWater());
    f->movePointer({302, 10});
    QTRY_COMPARE_WITH_TIMEOUT(f->grid()->selection().x(), 9, PatientMilliseconds);
    f->release({302, 10});

    QVERIFY(!f->isShotAt(water));
    QCOMPARE(f->memoLines(), memo);
    QCOMPARE(f->player.played, played);
    QCOMPARE(f->label("lblShotsTaken"), shots);
    QCOMPARE(f->label("lblBoatsRemaining"), boats);
}

void BoardGridTest::cheatsHotKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode"); // 0: synthetic, as typed by a test
    QTest::addColumn<bool>("toggles");
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlAltShift = ctrlShift | Qt::AltModifier;
    // X11 and Wayland report the digit-row 0 as scan code 19 and the keypad 0
    // as 90; with Shift most layouts give ")" for the digit-row key.
    QTest::newRow("Ctrl+Shift+0") << Qt::Key_0 << ctrlShift << 0u << true;
    QTest::newRow("Ctrl+Shift+0 from X11") << Qt::Key_ParenRight << ctrlShift << 19u << true;
    QTest::newRow("Ctrl+Alt+Shift+0") << Qt::Key_0 << ctrlAltShift << 0u << true;
    QTest::newRow("Ctrl+Alt+Shift+0 from X11") << Qt::Key_ParenRight << ctrlAltShift << 19u << true;
    QTest::newRow("0") << Qt::Key_0 << Qt::KeyboardModifiers() << 19u << false;
    QTest::newRow("Ctrl+0") << Qt::Key_0 << Qt::KeyboardModifiers(Qt::ControlModifier) << 19u << false;
    QTest::newRow("Shift+0") << Qt::Key_ParenRight << Qt::KeyboardModifiers(Qt::ShiftModifier) << 19u
                             << false;
    QTest::newRow("Ctrl+Shift+9") << Qt::Key_ParenLeft << ctrlShift << 18u << false;
    QTest::newRow("keypad 0") << Qt::Key_0 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 90u << false;
    QTest::newRow("Ctrl+Shift+keypad 0")
        << Qt::Key_Insert << (ctrlShift | Qt::KeypadModifier) << 90u << false;
    QTest::newRow("Ctrl+Shift+keypad 0, synthetic")
        << Qt::Key_0 << (ctrlShift | Qt::KeypadModifier) << 0u << false;
}

void BoardGridTest::cheatsHotKey()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(bool, toggles);
    QCheckBox *cheats = f->check("chkCheats");
    QSignalSpy toggled(cheats, &QCheckBox::toggled);
    const QPoint boat = f->findBoat();

    f->click(f->findWater()); // gives the grid the focus
    const std::vector<QWidget *> focusTargets = {f->grid(), f->spin("spnRows"), f->check("chkSound"),
                                                 f->child<QPlainTextEdit>("mmoStatus")};
    int expectedToggles = 0;
    for (QWidget *target : focusTargets) {
        target->setFocus();
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == target || focused == target->focusProxy(), target->objectName().toLatin1());
        KeyPressCounter reached(focused, key);

        if (scanCode == 0) {
            QTest::keyClick(f->native(), key, modifiers);
        } else {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0);
            QCoreApplication::sendEvent(f->native(), &press);
            QCoreApplication::sendEvent(f->native(), &release);
        }
        expectedToggles += toggles ? 1 : 0;

        const QString where = target->objectName();
        QVERIFY2(toggled.count() == expectedToggles, qPrintable(where));
        QVERIFY2(reached.presses == 1, qPrintable(where)); // the key goes on to the control
        // The box shows the state, and the board shows it at once.
        const bool on = expectedToggles % 2 == 1;
        QVERIFY2(cheats->isChecked() == on, qPrintable(where));
        QVERIFY2(f->shown().pixelColor(f->cellCenter(boat)) == (on ? ShownBoatFill : WaterFill),
                 qPrintable(where));
    }
}

void BoardGridTest::heldHotKeyTogglesOnEveryRepeat()
{
    f->click(f->findWater());
    QSignalSpy toggled(f->check("chkCheats"), &QCheckBox::toggled);
    KeyPressCounter reached(f->grid(), Qt::Key_ParenRight);
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    for (bool repeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_ParenRight, ctrlShift, 19, 0, 0, QString(), repeat);
        QCoreApplication::sendEvent(f->native(), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_ParenRight, ctrlShift, 19, 0, 0);
    QCoreApplication::sendEvent(f->native(), &release);

    QCOMPARE(toggled.count(), 4);
    QCOMPARE(reached.presses, 4);
    QVERIFY(!f->check("chkCheats")->isChecked());
}

void BoardGridTest::loweringACountBelowTheSelectionTakesNoShot_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("count"); // before two presses of Down
    QTest::addColumn<QPoint>("clicked");
    QTest::addColumn<QSize>("cells"); // columns x rows after
    QTest::addColumn<QPoint>("kept");
    QTest::addColumn<QPoint>("passed"); // between the clicked cell and the kept one
    QTest::newRow("Columns") << "spnColumns" << 12 << QPoint(11, 5) << QSize(10, 10) << QPoint(9, 5)
                             << QPoint(10, 5);
    QTest::newRow("Rows") << "spnRows" << 15 << QPoint(4, 14) << QSize(10, 13) << QPoint(4, 12)
                          << QPoint(4, 13);
}

void BoardGridTest::loweringACountBelowTheSelectionTakesNoShot()
{
    QFETCH(QString, setting);
    QFETCH(int, count);
    QFETCH(QPoint, clicked);
    QFETCH(QSize, cells);
    QFETCH(QPoint, kept);
    QFETCH(QPoint, passed);
    QSpinBox *box = f->spin(setting.toLatin1().constData());
    box->setValue(count);
    f->newGame();
    f->click(clicked);
    const QStringList memo = f->memoLines();
    const QStringList played = f->player.played;
    QCOMPARE(f->shots(), 1);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);

    QCOMPARE(QSize(f->grid()->columnCount(), f->grid()->rowCount()), cells);
    QCOMPARE(f->grid()->selection(), kept);
    QVERIFY(!f->isShotAt(passed));
    QVERIFY(!f->isShotAt(kept));
    QCOMPARE(f->shots(), 1);
    QCOMPARE(f->game().ShotsTaken(), 1);
    QCOMPARE(f->memoLines(), memo);
    QCOMPARE(f->player.played, played);
}

void BoardGridTest::loweringACountToTheSelectedIndexKeepsTheSelectionOnTheBoard_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QPoint>("clicked"); // on a 12 x 12 board
    QTest::addColumn<QPoint>("kept");    // once the count is 11
    QTest::addColumn<Qt::Key>("back");   // a key toward the board's inside
    QTest::addColumn<QPoint>("next");
    QTest::newRow("Columns") << "spnColumns" << QPoint(11, 5) << QPoint(10, 5) << Qt::Key_Left
                             << QPoint(9, 5);
    QTest::newRow("Rows") << "spnRows" << QPoint(5, 11) << QPoint(5, 10) << Qt::Key_Up << QPoint(5, 9);
}

// The selected cell's index becomes the count itself: one past the last
// cell. The selection goes to the new last column or row, without a shot,
// and the keys go on from there.
void BoardGridTest::loweringACountToTheSelectedIndexKeepsTheSelectionOnTheBoard()
{
    QFETCH(QString, setting);
    QFETCH(QPoint, clicked);
    QFETCH(QPoint, kept);
    QFETCH(Qt::Key, back);
    QFETCH(QPoint, next);
    f->spin("spnColumns")->setValue(12);
    f->spin("spnRows")->setValue(12);
    f->newGame();
    f->click(clicked);
    f->leaveGrid();
    QCOMPARE(f->shots(), 1);

    f->spin(setting.toLatin1().constData())->setValue(11);

    QCOMPARE(f->grid()->selection(), kept);
    QCOMPARE(f->shots(), 1);
    QVERIFY(!f->isShotAt(kept));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(f->grid())->tableInterface();
    QCOMPARE(table->selectedCellCount(), 1);

    f->grid()->setFocus();
    f->key(back);
    QCOMPARE(f->grid()->selection(), next);
    QVERIFY(f->isShotAt(next));
    QCOMPARE(f->shots(), 2);
}

SKERROW_WINDOW_TEST_MAIN(BoardGridTest)

#include "tst_boardgrid.moc"
