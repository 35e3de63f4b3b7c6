// A whole session as the player has it: the window opens, several games are
// played to their end with many shots, and the window is closed, which ends
// the event loop. In the sanitizer build LeakSanitizer looks at the exit for
// memory that the session allocated and lost, and fails the test if it finds
// any.
#include "widgets/DrawGrid.h"
#include "RecordingClipPlayer.h"
#include "ui/SkerrowApplication.h"
#include "ui/SkerrowMain.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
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
void playToTheEnd(TfrmMain &window)
{
    auto *grid = window.findChild<DrawGrid *>(QStringLiteral("gridPier"));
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
            if (game.DisplayBoard()[row][column] > Orlet::Skerrow::HitMark)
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
        RecordingClipPlayer player;
        TfrmMain window(player);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, &window, [&] {
            for (const GameSettings &game : games) {
                window.findChild<QSpinBox *>(QStringLiteral("spnRows"))->setValue(game.rows);
                window.findChild<QSpinBox *>(QStringLiteral("spnColumns"))->setValue(game.columns);
                window.findChild<QSpinBox *>(QStringLiteral("spnBoats"))->setValue(game.boats);
                window.findChild<QAction *>(QStringLiteral("btnNewGame"))->trigger();
                playToTheEnd(window);
                gamesOver += window.gameState().GameOver();
                shotsAsCounted += window.gameState().ShotsTaken();
                shotsUpToTheEnd += shotsUpToTheLastHit(window.gameState(), game);
            }
            memoTop = window.findChild<QPlainTextEdit *>(QStringLiteral("mmoStatus"))
                          ->toPlainText()
                          .split(QLatin1Char('\n'))
                          .mid(0, 2);
            window.close();
        });
        QCOMPARE(QApplication::exec(), 0);
    }

    QCOMPARE(gamesOver, 5);
    QCOMPARE(shotsAsCounted, shotsUpToTheEnd);
    QCOMPARE(memoTop, QStringList({"Game over!", "You sunk my boat!"}));
}

int main(int argc, char *argv[])
{
    SkerrowApplication application(argc, argv);
    SessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session.moc"
