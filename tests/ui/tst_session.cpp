// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole session as the player has it: the window opens, several games are
// played to their end with many shots, and the window is closed, which ends
// the event loop. In the sanitizer build LeakSanitizer looks at the exit for
// memory that the session allocated and lost, and fails the test if it finds
// any.
#include "support/WindowFixture.h"

#include <QTimer>

namespace {

struct GameSettings {
    int rows;
    int columns;
    int boats;
};

void shoot(DrawGrid *grid, int column, int row)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(column, row).center());
    // Let the shot cell repaint, as between the clicks of a player.
    QCoreApplication::processEvents();
}

// Shoots every cell of the board row by row, then the first row again once
// the game is over, which must change nothing.
void playToTheEnd(DrawGrid *grid)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column)
            shoot(grid, column, row);
    }
    for (int column = 0; column < grid->columnCount(); ++column)
        shoot(grid, column, 0);
}

// Shot row by row, a game ends at its last boat cell: every cell up to it
// was shot once.
int shotsUpToTheLastHit(const Orlet::Skerrow::GameState &game, const GameSettings &settings)
{
    int shots = 0;
    for (int row = 0; row < settings.rows; ++row) {
        for (int column = 0; column < settings.columns; ++column) {
            if (Orlet::Skerrow::KindOf(game.DisplayBoard()[row][column]) == Orlet::Skerrow::CellKind::Hit)
                shots = row * settings.columns + column + 1;
        }
    }
    return shots;
}

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholeSessionLeavesNothingBehind();
};

void SessionTest::aWholeSessionLeavesNothingBehind()
{
    const GameSettings games[] = {{10, 10, 5}, {30, 30, 10}, {17, 23, 1}, {10, 10, 10}, {25, 12, 7}};
    int gamesOver = 0;
    int shotsAsCounted = 0;
    int shotsUpToTheEnd = 0;
    QStringList memoTop;
    {
        WindowFixture f;
        QVERIFY(f.exposed);
        QTimer::singleShot(0, &f.window, [&] {
            for (const GameSettings &game : games) {
                f.spin("spnRows")->setValue(game.rows);
                f.spin("spnColumns")->setValue(game.columns);
                f.spin("spnBoats")->setValue(game.boats);
                f.newGame();
                playToTheEnd(f.grid());
                gamesOver += f.game().GameOver();
                shotsAsCounted += f.game().ShotsTaken();
                shotsUpToTheEnd += shotsUpToTheLastHit(f.game(), game);
            }
            memoTop = f.memoLines().mid(0, 2);
            f.window.close();
        });
        QCOMPARE(QApplication::exec(), 0);
    }

    QCOMPARE(gamesOver, 5);
    QCOMPARE(shotsAsCounted, shotsUpToTheEnd);
    QCOMPARE(memoTop, QStringList({"Game over!", "You sunk my boat!"}));
}

SKERROW_WINDOW_TEST_MAIN(SessionTest)

#include "tst_session.moc"
