// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology reads from the window: names, buddies, the
// board as a table whose focus follows the selected cell, and the events
// that keep a client's copy of the cells current and speak the shots.
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QToolBar>
#include <QToolButton>

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

/// One event about a board cell, as a client on the bus would get it.
struct CellEvent {
    QAccessible::Event type;
    QPoint cell; ///< QPoint(column, row); DrawGrid::NoCell for the board itself
    QString name;
    QString description;
    QString announced; ///< an announcement's message
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// From Qt 6.8 on, a shot's messages end the name of the cell the focus moves
// to, changed before the focus event; where the focus stays, and for the
// board, they go out as announcements, after any focus event.
constexpr QAccessible::Event MessageEvent = QAccessible::Announcement;
const QList<QAccessible::Event> MovedFocusShotOrder = {QAccessible::Focus};
const QList<QAccessible::Event> KeptFocusShotOrder = {QAccessible::Focus, MessageEvent};
#else
// Before, as the cell's description, changed before the focus event: a
// screen reader that presents the focus before it reads a later event then
// still speaks the new description.
constexpr QAccessible::Event MessageEvent = QAccessible::DescriptionChanged;
const QList<QAccessible::Event> MovedFocusShotOrder = {MessageEvent, QAccessible::Focus};
const QList<QAccessible::Event> KeptFocusShotOrder = MovedFocusShotOrder;
#endif

/// What a screen reader reads of a cell as the focus reaches it, after its
/// row and column: its name's end from Qt 6.8 on, its description before.
QString messageWithTheFocus(const CellEvent &focus)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const qsizetype end = focus.name.indexOf(QLatin1String(". "));
    return end < 0 ? QString() : focus.name.mid(end + 2);
#else
    return focus.description;
#endif
}

/// Records the events the window sends about board cells, in place of a
/// platform bridge. One at a time. Qt passes events on only while its
/// accessibility is active: on a desktop with an accessibility bus, not on
/// the offscreen platform.
class CellEvents
{
public:
    CellEvents()
    {
        recording = this;
        previous = QAccessible::installUpdateHandler(&record);
    }
    ~CellEvents()
    {
        QAccessible::installUpdateHandler(previous);
        recording = nullptr;
    }

    QList<CellEvent> ofType(QAccessible::Event type) const
    {
        QList<CellEvent> matching;
        for (const CellEvent &event : events) {
            if (event.type == type)
                matching.append(event);
        }
        return matching;
    }
    QList<QPoint> cellsOf(QAccessible::Event type) const
    {
        QList<QPoint> cells;
        for (const CellEvent &event : ofType(type)) {
            if (event.cell != DrawGrid::NoCell)
                cells.append(event.cell);
        }
        return cells;
    }

    QList<CellEvent> events;
    /// Table model changes of the board, which carry no cell.
    int tableChanges = 0;

private:
    static void record(QAccessibleEvent *event)
    {
        const QAccessible::Event type = event->type();
        if (type == QAccessible::TableModelChanged) {
            ++recording->tableChanges;
            return;
        }
        if (type != QAccessible::Focus && type != QAccessible::NameChanged
            && type != QAccessible::DescriptionChanged && type != MessageEvent)
            return;
        QAccessibleInterface *source = event->accessibleInterface();
        if (!source)
            return;
        QAccessibleTableCellInterface *cell = source->tableCellInterface();
        if (!cell && !source->tableInterface())
            return;
        QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::Announcement)
            announced = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        recording->events.append(
            {type, cell ? QPoint(cell->columnIndex(), cell->rowIndex()) : DrawGrid::NoCell,
             source->text(QAccessible::Name), source->text(QAccessible::Description), announced});
    }

    static inline CellEvents *recording = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
};

QAccessibleTableInterface *tableOf(DrawGrid *grid)
{
    return QAccessible::queryAccessibleInterface(grid)->tableInterface();
}

/// Every cell's name, by QPoint(column, row), as a client reads them all.
QHash<QPoint, QString> readAllNames(QAccessibleTableInterface *table)
{
    QHash<QPoint, QString> names;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            names.insert({column, row}, table->cellAt(row, column)->text(QAccessible::Name));
    }
    return names;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName();
    void settingsHaveTheirLabelsAsBuddies();
    void boardIsATableOfNamedCells();
    void cellNamesFollowWhatThePlayerSees();
    void focusFollowsTheSelectedCell();
    void focusEventNamesTheSelectedCellOnBoardsThatAreNotSquare_data();
    void focusEventNamesTheSelectedCellOnBoardsThatAreNotSquare();
    void cellsKeepTheirPlaceThroughAChangeOfColumns();
    void noCellIsAnnouncedWhileTheBoardHasNoFocus();
    void selectedCellIsAnnouncedWhenTheBoardGetsTheFocusBack();
    void aClientThatKeepsNamesReadsThemCurrent();
    void shotMessagesGoWithTheFocusToTheShotCell_data();
    void shotMessagesGoWithTheFocusToTheShotCell();
    void aNewGameIsToldWhereverTheFocusIs_data();
    void aNewGameIsToldWhereverTheFocusIs();
    void aSecondNewGameIsSpokenOnTheFocusedBoard();
};

void AccessibilityTest::everyControlHasAName()
{
    WindowFixture f;
    QVERIFY(f.exposed);
    QStringList unnamed;
    for (QWidget *widget : f.window.findChildren<QWidget *>()) {
        // A spin box's own line edit is part of the spin box.
        const bool control = (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(widget))
            && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
        if (control && widget->isVisible() && nameOf(widget).trimmed().isEmpty()
            && widget->accessibleDescription().isEmpty())
            unnamed << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

    QCOMPARE(nameOf(f.spin("spnRows")), QStringLiteral("Rows"));
    QCOMPARE(nameOf(f.grid()), QStringLiteral("Ocean board"));
    QCOMPARE(nameOf(f.check("chkAltSounds")), QStringLiteral("Alternate sound"));
    QWidget *newGame = f.child<QToolBar>("barMainToolBar")
                           ->widgetForAction(f.window.findChild<QAction *>(QStringLiteral("btnNewGame")));
    QCOMPARE(nameOf(newGame), QStringLiteral("New Game"));
}

void AccessibilityTest::settingsHaveTheirLabelsAsBuddies()
{
    WindowFixture f;
    QCOMPARE(f.child<QLabel>("Label6")->buddy(), f.spin("spnRows"));
    QCOMPARE(f.child<QLabel>("Label7")->buddy(), f.spin("spnColumns"));
    QCOMPARE(f.child<QLabel>("Label1")->buddy(), f.spin("spnBoats"));
}

void AccessibilityTest::boardIsATableOfNamedCells()
{
    WindowFixture f;
    f.spin("spnColumns")->setValue(12);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(f.grid());
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QAccessibleTableInterface *table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 12);
    QCOMPARE(board->childCount(), 120);

    QAccessibleInterface *cell = table->cellAt(3, 7);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 3);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 7);
    QVERIFY(cell->text(QAccessible::Name).startsWith(QStringLiteral("Row 3, column 7: ")));
    QCOMPARE(board->indexOfChild(cell), 3 * 12 + 7);
    QCOMPARE(board->child(3 * 12 + 7), cell);
    const QRect onScreen = cell->rect();
    QCOMPARE(board->childAt(onScreen.center().x(), onScreen.center().y()), cell);
    QCOMPARE(table->cellAt(10, 0), nullptr);

    // The table follows the board's size.
    f.spin("spnRows")->setValue(11);
    QCOMPARE(table->rowCount(), 11);
    QVERIFY(table->cellAt(10, 0));
}

void AccessibilityTest::cellNamesFollowWhatThePlayerSees()
{
    WindowFixture f;
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(f.grid())->tableInterface();
    auto shows = [table](QPoint cell) {
        return table->cellAt(cell.y(), cell.x())->text(QAccessible::Name).section(QStringLiteral(": "), 1);
    };
    const QPoint water = f.findWater();
    const QPoint boat = f.findBoat();
    QCOMPARE(shows(water), QStringLiteral("water"));
    QCOMPARE(shows(boat), QStringLiteral("water"));

    f.check("chkCheats")->setChecked(true);
    QCOMPARE(shows(boat), QStringLiteral("boat"));
    QCOMPARE(shows(water), QStringLiteral("water"));

    f.clickCell(water);
    f.clickCell(boat);
    QCOMPARE(shows(water), QStringLiteral("miss"));
    QCOMPARE(shows(boat), QStringLiteral("hit"));
    f.check("chkCheats")->setChecked(false);
    QCOMPARE(shows(boat), QStringLiteral("hit"));
}

void AccessibilityTest::focusFollowsTheSelectedCell()
{
    WindowFixture f;
    QVERIFY(f.activate());
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(f.grid());
    QCOMPARE(board->focusChild(), nullptr);
    // Nothing is selected before the first shot.
    QCOMPARE(board->tableInterface()->selectedCellCount(), 0);
    QVERIFY(board->tableInterface()->selectedCells().isEmpty());

    f.clickCell({4, 2});
    QVERIFY(f.grid()->hasFocus());
    QAccessibleInterface *clicked = board->tableInterface()->cellAt(2, 4);
    QCOMPARE(board->tableInterface()->selectedCellCount(), 1);
    QCOMPARE(board->focusChild(), clicked);
    QVERIFY(clicked->state().focused);
    QVERIFY(clicked->state().selected);

    QTest::keyClick(f.grid(), Qt::Key_Down);
    QAccessibleInterface *below = board->tableInterface()->cellAt(3, 4);
    QCOMPARE(board->focusChild(), below);
    QVERIFY(below->state().focused);
    QVERIFY(!clicked->state().focused);
    QCOMPARE(board->tableInterface()->selectedCells(), QList<QAccessibleInterface *>({below}));

    // Focus elsewhere: no cell has it.
    f.spin("spnBoats")->setFocus();
    QCOMPARE(board->focusChild(), nullptr);
    QVERIFY(!below->state().focused);
}

void AccessibilityTest::focusEventNamesTheSelectedCellOnBoardsThatAreNotSquare_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("10 columns, 20 rows") << 10 << 20;
    QTest::newRow("20 columns, 10 rows") << 20 << 10;
}

// A focus event names the cell by its index among the board's children:
// row by row, as many as there are columns.
void AccessibilityTest::focusEventNamesTheSelectedCellOnBoardsThatAreNotSquare()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    WindowFixture f;
    QVERIFY(f.activate());
    f.spin("spnColumns")->setValue(columns);
    f.spin("spnRows")->setValue(rows);
    f.newGame();
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");

    f.clickCell({columns - 1, 3});
    QTest::keyClick(f.grid(), Qt::Key_Down);
    QTest::keyClick(f.grid(), Qt::Key_PageDown);
    f.clickCell({2, rows - 2});

    const QList<QPoint> focused = {
        {columns - 1, 3}, {columns - 1, 4}, {columns - 1, rows - 1}, {2, rows - 2}};
    QCOMPARE(heard.cellsOf(QAccessible::Focus), focused);
    for (const CellEvent &event : heard.ofType(QAccessible::Focus)) {
        if (event.cell == DrawGrid::NoCell)
            continue; // the board itself, as it takes the focus
        QVERIFY(event.name.startsWith(
            QStringLiteral("Row %1, column %2: ").arg(event.cell.y()).arg(event.cell.x())));
    }
}

// A client keeps the cells it has read; after a change of Columns each one
// it is handed still stands for its own row and column.
void AccessibilityTest::cellsKeepTheirPlaceThroughAChangeOfColumns()
{
    WindowFixture f;
    f.spin("spnColumns")->setValue(12);
    f.newGame();
    f.clickCell({7, 3});
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(f.grid());
    QAccessibleTableInterface *table = board->tableInterface();
    readAllNames(table);
    for (int index = 0; index < board->childCount(); ++index)
        QVERIFY(board->child(index));
    QAccessibleInterface *lastColumn = table->cellAt(0, 11);

    for (int columns : {10, 11, 12}) {
        f.spin("spnColumns")->setValue(columns);
        QCOMPARE(table->columnCount(), columns);
        // A cell a client kept from a wider board is no child while it lies
        // beyond the columns, and never another cell's.
        QCOMPARE(board->indexOfChild(lastColumn), columns > 11 ? 11 : -1);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < columns; ++column) {
                QAccessibleInterface *cell = table->cellAt(row, column);
                const QString where =
                    QStringLiteral("%1 columns, cell %2, %3").arg(columns).arg(column).arg(row);
                QVERIFY2(cell->tableCellInterface()->rowIndex() == row, qPrintable(where));
                QVERIFY2(cell->tableCellInterface()->columnIndex() == column, qPrintable(where));
                QVERIFY2(cell->text(QAccessible::Name)
                             .startsWith(QStringLiteral("Row %1, column %2: ").arg(row).arg(column)),
                         qPrintable(where));
                QVERIFY2(board->child(row * columns + column) == cell, qPrintable(where));
                QVERIFY2(board->indexOfChild(cell) == row * columns + column, qPrintable(where));
            }
        }
    }
    // The shot cell still tells its result.
    QVERIFY(f.isShotAt({7, 3}));
    QCOMPARE(table->cellAt(3, 7)->text(QAccessible::Name),
             QStringLiteral("Row 3, column 7: ") + f.grid()->cellDescription({7, 3}));
}

// A screen reader moves to the cell a focus event names: with the focus on
// another control, the board must not take it away.
void AccessibilityTest::noCellIsAnnouncedWhileTheBoardHasNoFocus()
{
    WindowFixture f;
    QVERIFY(f.activate());
    f.spin("spnColumns")->setValue(12);
    f.newGame();
    f.clickCell({11, 5});
    QSpinBox *boats = f.spin("spnBoats");
    boats->setFocus();
    QVERIFY(!f.grid()->hasFocus());
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");

    // Everything that moves the selection or changes cells without the board's focus.
    QTest::mouseMove(f.grid(), f.cellCenter({3, 6}));
    f.spin("spnRows")->setValue(11);
    f.spin("spnColumns")->setValue(10);
    f.grid()->setSelection({2, 2});
    f.check("chkCheats")->setChecked(true);
    f.newGame();
    f.grid()->setSelection({4, 4});

    QCOMPARE(heard.cellsOf(QAccessible::Focus), QList<QPoint>());
    QCOMPARE(QApplication::focusWidget(), boats);
}

void AccessibilityTest::selectedCellIsAnnouncedWhenTheBoardGetsTheFocusBack()
{
    WindowFixture f;
    QVERIFY(f.activate());
    f.spin("spnColumns")->setValue(12);
    f.newGame();
    f.clickCell({9, 2});
    f.spin("spnBoats")->setFocus();
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");

    f.grid()->setFocus(Qt::BacktabFocusReason);

    QCOMPARE(heard.cellsOf(QAccessible::Focus), QList<QPoint>({{9, 2}}));
    QVERIFY(heard.ofType(QAccessible::Focus).first().name.startsWith(QStringLiteral("Row 2, column 9: ")));
}

// A client that keeps every name it read and updates one only on a name
// change event reads what the board shows after a shot, Cheats and New Game;
// it hears of the cells whose name changed and of no other. Pins a flood:
// every cell once announced a name change at every shot.
void AccessibilityTest::aClientThatKeepsNamesReadsThemCurrent()
{
    WindowFixture f;
    QAccessibleTableInterface *table = tableOf(f.grid());
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");
    QHash<QPoint, QString> kept = readAllNames(table);
    const QPoint water = f.findWater();
    const QPoint boat = f.findBoat();

    const QList<QPair<const char *, std::function<void()>>> changes = {
        {"a miss", [&] { f.clickCell(water); }},
        {"a hit", [&] { f.clickCell(boat); }},
        {"Cheats on", [&] { f.check("chkCheats")->setChecked(true); }},
        {"New Game", [&] { f.newGame(); }},
        {"Cheats off", [&] { f.check("chkCheats")->setChecked(false); }},
        {"Ctrl+Shift+0",
         [&] {
             QTest::keyClick(f.window.windowHandle(), Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
         }},
    };
    for (const auto &[what, change] : changes) {
        const QHash<QPoint, QString> before = readAllNames(table);
        heard.events.clear();
        change();
        for (const CellEvent &event : heard.ofType(QAccessible::NameChanged)) {
            QVERIFY2(
                event.name != before.value(event.cell),
                qPrintable(QStringLiteral("%1: a name change for %2, which stayed").arg(what, event.name)));
            kept.insert(event.cell, event.name);
        }
        const QHash<QPoint, QString> current = readAllNames(table);
        for (auto cell = current.cbegin(); cell != current.cend(); ++cell)
            QVERIFY2(
                kept.value(cell.key()) == cell.value(),
                qPrintable(
                    QStringLiteral("%1: %2 kept as %3").arg(what, cell.value(), kept.value(cell.key()))));
    }
    QVERIFY(f.check("chkCheats")->isChecked());
    // A change of the board's size resets the whole table.
    heard.tableChanges = 0;
    f.spin("spnRows")->setValue(12);
    QVERIFY(heard.tableChanges > 0);
}

void AccessibilityTest::shotMessagesGoWithTheFocusToTheShotCell_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("by mouse") << false;
    QTest::newRow("by key") << true;
}

// The messages of a shot go with the focus to the shot cell, in the memo's
// order; where the focus stays on the cell, from Qt 6.8 on as an
// announcement. Each cell keeps its message after the focus moves on: a
// screen reader that presents the cell late, with the player keys ahead,
// still reads that shot's messages.
void AccessibilityTest::shotMessagesGoWithTheFocusToTheShotCell()
{
    QFETCH(bool, byKey);
    WindowFixture f;
    QVERIFY(f.activate());
    f.spin("spnBoats")->setValue(1);
    f.newGame();
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");
    const QList<QPoint> boat = f.cellsWhere([](Orlet::Skerrow::CellState v) {
        return Orlet::Skerrow::KindOf(v) == Orlet::Skerrow::CellKind::Boat;
    });
    QCOMPARE(boat.size(), 4);
    const QPoint water = f.findWater();
    // By key from the cell beside the target, put there without a shot.
    auto shoot = [&](QPoint cell) {
        if (!byKey)
            return f.clickCell(cell);
        f.grid()->setFocus();
        f.grid()->setSelection(cell + QPoint(cell.x() > 0 ? -1 : 1, 0));
        QTest::keyClick(f.grid(), cell.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
    };

    struct Shot {
        QPoint cell;
        QString spoken;
    };
    const QList<Shot> shots = {
        {water, "Missed."}, {water, "You've tried that."},
        {boat[0], "Hit!"},  {boat[1], "Hit!"},
        {boat[2], "Hit!"},  {boat[3], "You sunk my boat! Game over!"},
    };
    for (const Shot &shot : shots) {
        const bool focusMoves = f.grid()->selection() != shot.cell || byKey;
        heard.events.clear();
        shoot(shot.cell);
        QList<QAccessible::Event> order;
        for (const CellEvent &event : heard.events) {
            if (event.cell == shot.cell && event.type != QAccessible::NameChanged)
                order.append(event.type);
        }
        const QString where =
            QStringLiteral("%1 at %2, %3").arg(shot.spoken).arg(shot.cell.x()).arg(shot.cell.y());
        QVERIFY2(order == (focusMoves ? MovedFocusShotOrder : KeptFocusShotOrder), qPrintable(where));
        const CellEvent focus = heard.ofType(QAccessible::Focus).last();
        if (order.last() == QAccessible::Focus) {
            QVERIFY2(messageWithTheFocus(focus) == shot.spoken, qPrintable(where));
        } else {
            QVERIFY2(heard.ofType(MessageEvent).last().announced == shot.spoken, qPrintable(where));
            QVERIFY2(!messageWithTheFocus(focus).contains(shot.spoken), qPrintable(where));
        }
    }
    QVERIFY(f.game().GameOver());
    QAccessibleTableInterface *table = tableOf(f.grid());
    for (int i = 0; i < boat.size(); ++i) {
        QAccessibleInterface *cell = table->cellAt(boat[i].y(), boat[i].x());
        QCOMPARE(messageWithTheFocus({QAccessible::Focus, boat[i], cell->text(QAccessible::Name),
                                      cell->text(QAccessible::Description), QString()}),
                 shots[2 + i].spoken);
    }
}

void AccessibilityTest::aNewGameIsToldWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on the shot cell") << "cell";
    QTest::newRow("on Boats") << "spnBoats";
}

// A new game may look like the one before, and the focus stays where it was.
// From Qt 6.8 on it is announced before the cells' changes, which a screen
// reader works through in order; before, it leads the board's description
// until the first shot, and a board that keeps the focus is focused again
// with it, which Orca 43 speaks.
void AccessibilityTest::aNewGameIsToldWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    WindowFixture f;
    QVERIFY(f.activate());
    const QPoint water = f.findWater();
    f.clickCell(water);
    if (focus != QLatin1String("cell"))
        f.spin(qPrintable(focus))->setFocus();
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(f.grid());
    const QString newGame = QStringLiteral("New game.");

    f.newGame();

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QList<CellEvent> told = heard.ofType(QAccessible::Announcement);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().announced, newGame);
    QCOMPARE(told.first().cell, DrawGrid::NoCell);
    QVERIFY2(heard.events.first().type == QAccessible::Announcement, "told after the cells' changes");
    QVERIFY(!board->text(QAccessible::Description).contains(newGame));
#else
    QVERIFY(board->text(QAccessible::Description).startsWith(newGame + QLatin1Char(' ')));
    const QList<CellEvent> focused = heard.ofType(QAccessible::Focus);
    if (focus == QLatin1String("cell")) {
        QVERIFY(!focused.isEmpty());
        QCOMPARE(focused.last().cell, DrawGrid::NoCell);
        QVERIFY(focused.last().description.startsWith(newGame));
    } else {
        QVERIFY(focused.isEmpty());
    }
    // The first shot of the game takes the word back.
    f.clickCell(water);
    QVERIFY(!board->text(QAccessible::Description).contains(newGame));
#endif
}

// Before Qt 6.8, Orca 43 speaks a new game as the focused board takes the
// focus again. The first Ctrl+N after a shot takes the selected cell away,
// which moves the focus to the board; a second one has no cell to take, and
// the board sends the focus event itself.
void AccessibilityTest::aSecondNewGameIsSpokenOnTheFocusedBoard()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("From Qt 6.8 on a new game is announced, never told with the focus");
#endif
    WindowFixture f;
    QVERIFY(f.activate());
    f.clickCell(f.findWater());
    QVERIFY(f.grid()->hasFocus());
    CellEvents heard;
    QVERIFY2(QAccessible::isActive(),
             "Qt's accessibility is off: run on a desktop with an accessibility bus");
    const QString newGame = QStringLiteral("New game.");

    for (const QString &press : {QStringLiteral("first Ctrl+N"), QStringLiteral("second Ctrl+N")}) {
        heard.events.clear();
        QTest::keyClick(f.native(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY2(f.grid()->hasFocus(), qPrintable(press));
        QVERIFY2(f.grid()->selection() == DrawGrid::NoCell, qPrintable(press));
        const QList<CellEvent> focused = heard.ofType(QAccessible::Focus);
        QVERIFY2(!focused.isEmpty(), qPrintable(press + QStringLiteral(": no focus event")));
        QVERIFY2(focused.last().cell == DrawGrid::NoCell,
                 qPrintable(press + QStringLiteral(": the focus went to a cell")));
        QVERIFY2(
            focused.last().description.startsWith(newGame),
            qPrintable(press + QStringLiteral(": the board described as ") + focused.last().description));
    }
}

SKERROW_WINDOW_TEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
