// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Orlet::Skerrow {
namespace {

using Messages = std::vector<std::string>;
using TestSupport::MessagesOf;

// The fleet that NewGame(5, 10, 10) hides from the start values:
//   ..........
//   ........5.
//   ........5.
//   ........5.
//   ...1....5.
//   ...13333..
//   ...1..4444
//   ...1..2222
//   ..........
//   ..........
class ResolveShotTest : public TestSupport::GameTest
{
protected:
    // The base SetUp must run first, since it resets the generator that StartGame draws from. The
    // tests use fixed coordinates, so one telling row is checked here; if that fails, GoogleTest
    // skips the test body.
    void SetUp() override
    {
        GameTest::SetUp();
        game->StartGame(5, 10, 10);
        ASSERT_EQ(DisplayPicture(10, 10)[5], "...13333..");
    }
};

// Every boat cell but the last of boat 2.
const std::vector<GridPos> AllButOneBoatCell = {
    {3, 4}, {3, 5}, {3, 6}, {3, 7}, {6, 7}, {7, 7}, {8, 7}, {4, 5}, {5, 5}, {6, 5},
    {7, 5}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {8, 1}, {8, 2}, {8, 3}, {8, 4},
};

// Returns a copy, which later shots leave alone. Rows follow each other without gaps, so cell (x,
// y) is element y * DisplayBoardSize + x, and cells beyond the 10 by 10 game are included.
std::vector<CellState> BoardCellsOf(const GameState &game)
{
    const CellState *first = &game.DisplayBoard()[0][0];
    return {first, first + DisplayBoardSize * DisplayBoardSize};
}

struct ShotCase {
    const char *name;
    // Fired in this order on a fresh fleet, with their reports ignored; they must not end the
    // game.
    std::vector<GridPos> earlierShots;
    GridPos shot;
    ShotOutcome outcome;
    std::optional<CellState> newCell; ///< none: the board as drawn stays as it was
    // This and addedSunk are the change made by the one shot, not totals.
    std::int32_t addedShots;
    std::int32_t addedSunk;
    ShotClip clip;
    // In the order reported: sinking the last boat gives the sinking message before the one for
    // the end of the game.
    Messages messages;
    bool gameOver;
};

// Columns: name, earlier shots, shot; then what must follow: outcome, new
// cell, added shots, added sunk, clip, messages, game over.
const std::vector<ShotCase> ShotCases = {
    {"miss", {}, {0, 0}, shotMiss, MissedCell, 1, 0, clipMiss, {"Missed."}, false},
    {"hit", {}, {3, 4}, shotHit, 101, 1, 0, clipHit, {"Hit!"}, false},
    {"hit on a boat already hit elsewhere", {{9, 6}}, {6, 6}, shotHit, 104, 1, 0, clipHit, {"Hit!"}, false},
    {"repeated miss",
     {{0, 0}},
     {0, 0},
     shotRepeated,
     std::nullopt,
     0,
     0,
     clipNone,
     {"You've tried that."},
     false},
    {"repeated hit",
     {{3, 4}},
     {3, 4},
     shotRepeated,
     std::nullopt,
     0,
     0,
     clipNone,
     {"You've tried that."},
     false},
    {"sinking a boat that is not the last",
     {{8, 1}, {8, 2}, {8, 3}},
     {8, 4},
     shotSunk,
     105,
     1,
     1,
     clipHit,
     {"You sunk my boat!"},
     false},
    {"outside a board the grid has outgrown",
     {},
     {12, 3},
     shotOutside,
     std::nullopt,
     0,
     0,
     clipNone,
     {"That's not a legal shot."},
     false},
    {"outside, negative",
     {},
     {-1, 0},
     shotOutside,
     std::nullopt,
     0,
     0,
     clipNone,
     {"That's not a legal shot."},
     false},
    {"sinking the last boat",
     AllButOneBoatCell,
     {9, 7},
     shotSunk,
     102,
     1,
     1,
     clipHit,
     {"You sunk my boat!", "Game over!"},
     true},
};

TEST_F(ResolveShotTest, EveryOutcome)
{
    for (const ShotCase &c : ShotCases) {
        SCOPED_TRACE(c.name);
        // Shots mark the board, so each case needs a new game, and the reset makes it the same
        // fleet again.
        ResetRandomState();
        game->StartGame(5, 10, 10);
        for (const GridPos &earlier : c.earlierShots)
            game->ResolveShot(earlier);
        // The last case fires 19 shots first; this shows that the end of the game comes from the
        // shot under test.
        ASSERT_FALSE(game->GameOver());

        // Read after the earlier shots and before the tested one, so that only the latter's effect
        // is compared.
        const std::int32_t shotsBefore = game->ShotsTaken();
        const std::int32_t sunkBefore = game->BoatsSunk();
        std::vector<CellState> expectedBoard = BoardCellsOf(*game);
        // A hit cell holds 100 plus the boat id, so boat 4 becomes 104. Shots off the board have
        // no new cell, which also keeps (-1, 0) from being turned into index -1.
        if (c.newCell)
            expectedBoard[c.shot.y * DisplayBoardSize + c.shot.x] = *c.newCell;

        const ShotReport report = game->ResolveShot(c.shot);

        EXPECT_EQ(report.outcome, c.outcome);
        EXPECT_EQ(report.clip, c.clip);
        EXPECT_EQ(MessagesOf(report), c.messages);
        // Compares every cell, so a shot that also changed a cell elsewhere fails.
        EXPECT_TRUE(BoardCellsOf(*game) == expectedBoard) << "board as drawn";
        EXPECT_EQ(game->ShotsTaken(), shotsBefore + c.addedShots);
        EXPECT_EQ(game->BoatsSunk(), sunkBefore + c.addedSunk);
        EXPECT_EQ(game->GameOver(), c.gameOver);
    }
}

TEST_F(ResolveShotTest, LastSinkingLeavesNoBoatsRemaining)
{
    for (const GridPos &cell : AllButOneBoatCell)
        game->ResolveShot(cell);
    // The last cell of boat 2, and so of the fleet.
    game->ResolveShot({9, 7});
    EXPECT_EQ(game->BoatCount() - game->BoatsSunk(), 0);
    // Five boats of four cells, hit without a miss or a repeat.
    EXPECT_EQ(game->ShotsTaken(), 20);
}

TEST_F(ResolveShotTest, OneBoatGameIsWonInFourShots)
{
    // SetUp has already drawn a fleet and moved the generator on; this takes it back to the start
    // values.
    ResetRandomState();
    game->StartGame(1, 10, 10);
    // Must be read before the first shot: a hit cell no longer holds the plain id 1, so CellsOf
    // would pass over it.
    const std::vector<GridPos> boat = TestSupport::CellsOf(*game, 1);
    ASSERT_EQ(boat.size(), 4u);

    std::vector<Messages> messages;
    std::vector<bool> gameOver;
    for (const GridPos &cell : boat) {
        messages.push_back(MessagesOf(game->ResolveShot(cell)));
        // Read after every shot, so the list shows that the game ends on the fourth hit and not
        // sooner.
        gameOver.push_back(game->GameOver());
    }
    EXPECT_EQ(messages,
              (std::vector<Messages>{{"Hit!"}, {"Hit!"}, {"Hit!"}, {"You sunk my boat!", "Game over!"}}));
    EXPECT_EQ(gameOver, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(game->ShotsTaken(), 4);
    EXPECT_EQ(game->BoatsSunk(), 1);
}

} // namespace
} // namespace Orlet::Skerrow
