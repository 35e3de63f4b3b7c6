// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology reads from the window: names, buddies and the
// board as a table whose focus follows the selected cell.
#include "WindowFixture.h"

#include <QAccessible>
#include <QToolBar>
#include <QToolButton>

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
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

SKERROW_WINDOW_TEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
