// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a shot shows in the window: the clip asked for, the memo's new lines
// and the counter labels.
#include "support/WindowFixture.h"

using Orlet::Skerrow::CellKind;
using Orlet::Skerrow::CellState;

namespace {

// The outcomes a click can have. Sink leaves other boats afloat, while LastSink ends the game.
// Repeated and Outside are clicks the game turns down, with a message but no clip and no change in
// the counters.
enum class Shot { Miss, Hit, Sink, LastSink, Repeated, Outside };

enum class Sound { Normal, Alternate, Off };

/// Shoots what it takes before a shot of this kind, and gives the cell of that shot.
QPoint prepare(WindowFixture &f, Shot shot)
{
    // Each case relies on the fixture's fresh game, so one call serves one fixture. The points
    // hold the column in x and the row in y.
    switch (shot) {
    case Shot::Miss:
        return f.findWater();
    case Shot::Hit:
        return f.findBoat();
    case Shot::LastSink:
        // The boat count takes effect with the new game, which must therefore follow it. With a
        // single boat, the Sink steps below then end the game.
        f.spin("spnBoats")->setValue(1);
        f.newGame();
        [[fallthrough]];
    case Shot::Sink: {
        // Boat 1's unhit cells, row by row.
        const QList<QPoint> boat = f.cellsWhere([](CellState v) { return v == 1; });
        // The list was taken before any shot, so these clicks do not change it. Of a boat's four
        // cells, indexes 0 to 2 are hit here and index 3 is left as the sinking shot.
        for (QPoint cell : boat.mid(0, 3))
            f.clickCell(cell);
        return boat.last();
    }
    case Shot::Repeated:
        f.clickCell(f.findWater());
        return f.findKind(CellKind::Miss);
    case Shot::Outside:
        // No new game follows, so the grid gains a row that the game in play does not have. Rows
        // count from 0: row 10 is the eleventh.
        f.spin("spnRows")->setValue(11);
        return {4, 10};
    }
    return DrawGrid::NoCell;
}

} // namespace

class ShotFeedbackTest : public QObject
{
    Q_OBJECT

private slots:
    void everyOutcome_data();
    void everyOutcome();
    void alternateSoundSwitchesBackWhenUnchecked();
    void memoKeepsEarlierGames();
    void undoInTheMemoTakesNoMessageBack_data();
    void undoInTheMemoTakesNoMessageBack();
};

void ShotFeedbackTest::everyOutcome_data()
{
    QTest::addColumn<Shot>("shot");
    QTest::addColumn<Sound>("sound");
    QTest::addColumn<QString>("clip");         // "" for none
    QTest::addColumn<QStringList>("newLines"); // newest first
    QTest::addColumn<int>("shotsRise");
    QTest::addColumn<int>("boatsFall");

    struct Outcome {
        const char *name;
        Shot shot;
        // Indexed in step with the sounds array below; both orders must change together.
        const char *clips[3]; // normal, alternate, off
        QStringList lines;
        int shotsRise;
        int boatsFall;
    };
    const Outcome outcomes[] = {
        // name, shot, clips {normal, alternate, off}, new memo lines, shots rise, boats fall
        {"miss", Shot::Miss, {"MISS1", "MISS2", ""}, {"Missed."}, 1, 0},
        {"hit", Shot::Hit, {"HIT1", "HIT2", ""}, {"Hit!"}, 1, 0},
        {"sinking, not the last", Shot::Sink, {"HIT1", "HIT2", ""}, {"You sunk my boat!"}, 1, 1},
        {"the last sinking", Shot::LastSink, {"HIT1", "HIT2", ""}, {"Game over!", "You sunk my boat!"}, 1, 1},
        {"repeated", Shot::Repeated, {"", "", ""}, {"You've tried that."}, 0, 0},
        {"outside the board", Shot::Outside, {"", "", ""}, {"That's not a legal shot."}, 0, 0},
    };
    const std::pair<Sound, const char *> sounds[] = {
        {Sound::Normal, "sound"}, {Sound::Alternate, "alternate sound"}, {Sound::Off, "sound off"}};
    for (const Outcome &outcome : outcomes) {
        // Six outcomes by three sound settings give 18 rows. For "hit" with i = 1, the row is
        // "hit, alternate sound" and expects HIT2.
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, %s", outcome.name, sounds[i].second)
                << outcome.shot << sounds[i].first << QString::fromLatin1(outcome.clips[i]) << outcome.lines
                << outcome.shotsRise << outcome.boatsFall;
        }
    }
}

// Compares the window just before and just after one click, so the expected values are differences
// and hold whatever prepare() had to shoot first.
void ShotFeedbackTest::everyOutcome()
{
    QFETCH(Shot, shot);
    QFETCH(Sound, sound);
    QFETCH(QString, clip);
    QFETCH(QStringList, newLines);
    QFETCH(int, shotsRise);
    QFETCH(int, boatsFall);
    WindowFixture f;
    const QPoint target = prepare(f, shot);
    QVERIFY(target != DrawGrid::NoCell);
    f.check("chkSound")->setChecked(sound != Sound::Off);
    f.check("chkAltSounds")->setChecked(sound == Sound::Alternate);

    // Taken after prepare(), whose own shots have already added clips and memo lines and moved the
    // counters.
    const QStringList playedBefore = f.player.played;
    const QStringList memoBefore = f.memoLines();
    const int shotsBefore = f.label("lblShotsTaken").toInt();
    const int boatsBefore = f.label("lblBoatsRemaining").toInt();
    // Spoil the labels: the shot must write both again, whatever its outcome.
    f.child<QLabel>("lblShotsTaken")->setText(QStringLiteral("?"));
    f.child<QLabel>("lblBoatsRemaining")->setText(QStringLiteral("?"));

    f.clickCell(target);

    QCOMPARE(f.player.played, clip.isEmpty() ? playedBefore : playedBefore + QStringList(clip));
    // New messages go on top, so the earlier lines must follow unchanged.
    QCOMPARE(f.memoLines(), newLines + memoBefore);
    QCOMPARE(f.label("lblShotsTaken"), QString::number(shotsBefore + shotsRise));
    QCOMPARE(f.label("lblBoatsRemaining"), QString::number(boatsBefore - boatsFall));
    // The difference alone would also pass for a fall from 5 to 4; this makes sure that the last
    // boat went.
    if (shot == Shot::LastSink)
        QCOMPARE(f.label("lblBoatsRemaining"), QStringLiteral("0"));
}

// A repeated shot plays no clip, so the four clips also show that each search found a cell not yet
// shot.
void ShotFeedbackTest::alternateSoundSwitchesBackWhenUnchecked()
{
    WindowFixture f;
    QCheckBox *alternate = f.check("chkAltSounds");
    alternate->click();
    f.clickCell(f.findBoat());
    f.clickCell(f.findWater());
    alternate->click();
    f.clickCell(f.findBoat());
    f.clickCell(f.findWater());

    QCOMPARE(f.player.played, QStringList({"HIT2", "MISS2", "HIT1", "MISS1"}));
}

void ShotFeedbackTest::memoKeepsEarlierGames()
{
    WindowFixture f;
    f.clickCell(f.findWater());
    f.clickCell(f.findBoat());
    const QStringList firstGame = f.memoLines();
    QCOMPARE(firstGame, QStringList({"Hit!", "Missed."}));

    f.newGame();
    // Starting a game neither clears the memo nor writes a line to it.
    QCOMPARE(f.memoLines(), firstGame);
    f.clickCell(f.findWater());

    QCOMPARE(f.memoLines(), QStringList({"Missed.", "Hit!", "Missed."}));
}

void ShotFeedbackTest::undoInTheMemoTakesNoMessageBack_data()
{
    QTest::addColumn<QString>("typedBefore"); // typed between the two shots
    QTest::addColumn<QString>("typedAfter");  // typed after both

    QTest::newRow("typed after the shots") << QString() << QStringLiteral("x");
    // A message empties the memo's undo history: the typing stays.
    QTest::newRow("typed before a shot") << QStringLiteral("typed") << QString();
    QTest::newRow("typed before and after") << QStringLiteral("typed") << QStringLiteral("x");
}

// Whatever was typed, Ctrl+Z takes back only what was typed after the last
// message, and never a message.
void ShotFeedbackTest::undoInTheMemoTakesNoMessageBack()
{
    QFETCH(QString, typedBefore);
    QFETCH(QString, typedAfter);
    WindowFixture f;
    auto *memo = f.child<QPlainTextEdit>("mmoStatus");
    f.clickCell(f.findWater());
    memo->setFocus();
    // Typing at the end joins the oldest line, which becomes "Missed.typed".
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, typedBefore);
    f.clickCell(f.findBoat());
    QVERIFY(!memo->document()->isUndoAvailable());
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, typedAfter);
    // Makes sure the undo below has something to take back exactly when text was typed after the
    // last message.
    QCOMPARE(memo->document()->isUndoAvailable(), !typedAfter.isEmpty());

    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    // The first undo may use up the typed "x"; the second would then reach a message or the
    // earlier typing, if the history still held one.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.memoLines(), QStringList({"Hit!", "Missed." + typedBefore}));
}

SKERROW_WINDOW_TEST_MAIN(ShotFeedbackTest)

#include "tst_shotfeedback.moc"
