// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameTestSupport.h"
#include "support/RandomSeeds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Orlet::Skerrow {
namespace {

using Picture = std::vector<std::string>;
using NewGameTest = TestSupport::GameTest;

// Counts over the whole array, not just the columns and rows in play, so a stray cell beyond the
// game's edge is caught. Hits and misses count too, as anything other than OpenWater does.
std::int32_t NonZeroCells(const GameState::Board &board)
{
    std::int32_t count = 0;
    for (const auto &row : board) {
        for (CellState cell : row)
            count += cell != OpenWater ? 1 : 0;
    }
    return count;
}

// Works on the program-wide generator: it resets the state and leaves it advanced. A caller that
// wants to compare its own state must copy it before calling.
RandomState StateAfterDraws(int draws)
{
    ResetRandomState();
    for (int i = 0; i < draws; ++i)
        NextRandom();
    return CurrentRandomState();
}

struct FleetCase {
    std::int32_t boats;
    std::int32_t columns;
    std::int32_t rows;
    // Placement attempts, blocked ones included: 14 tries for 5 boats means 9 were blocked.
    int tries;
    Picture board;
};

// The digits are boat ids. The second board is wider than tall, so swapped columns and rows would
// show.
const FleetCase FleetCases[] = {
    {5,
     10,
     10,
     14,
     {"..........", "........5.", "........5.", "........5.", "...1....5.", "...13333..", "...1..4444",
      "...1..2222", "..........", ".........."}},
    {3,
     14,
     10,
     5,
     {"..............", "..............", "..............", "..............", ".3333........2",
      ".............2", ".............2", ".............2", "..............", "........1111.."}},
};

TEST_F(NewGameTest, FleetsFromTheStartValues)
{
    for (const FleetCase &c : FleetCases) {
        SCOPED_TRACE(testing::Message()
                     << "NewGame(" << c.boats << ", " << c.columns << ", " << c.rows << ")");
        // Without this the second case would go on from wherever the first left the generator and
        // get another fleet.
        ResetRandomState();
        game->StartGame(c.boats, c.columns, c.rows);

        EXPECT_EQ(DisplayPicture(c.columns, c.rows), c.board);
        // A boat fills four cells and boats never overlap, so 5 boats give exactly 20.
        EXPECT_EQ(NonZeroCells(game->DisplayBoard()), 4 * c.boats) << "cells beyond the game";

        // Every try draws direction, column and row, blocked or not.
        const RandomState afterGame = CurrentRandomState();
        // 14 tries make 42 draws, 5 tries make 15.
        const RandomState expected = StateAfterDraws(3 * c.tries);
        EXPECT_EQ(afterGame.upperState, expected.upperState);
        EXPECT_EQ(afterGame.lowerState, expected.lowerState);
    }
}

TEST_F(NewGameTest, DirectionDrawOneBelowItsRangeLiesAcross)
{
    // Look for a seed whose first try draws direction -1 and a place where a
    // boat fits across, so that the first try succeeds.
    for (int variant = 0; variant < 100; ++variant) {
        // A rehearsal: an output of 0 makes RandomBetween(0, 1) give -1, and the next two draws
        // are the column and row that StartGame will get, in the same order.
        TestSupport::SeedForNextOutput(0, variant);
        ASSERT_EQ(RandomBetween(0, 1), -1);
        const std::int32_t x = RandomBetween(0, 9);
        const std::int32_t y = RandomBetween(0, 9);
        // Column and row draws can also fall to -1. A four-cell boat starting in column 6 ends in
        // column 9, the last one.
        if (x < 0 || x > 6 || y < 0)
            continue;

        // The rehearsal used up three outputs, so the seed is set again for StartGame to draw the
        // same three.
        TestSupport::SeedForNextOutput(0, variant);
        game->StartGame(1, 10, 10);
        Picture expected(10, std::string(10, '.'));
        expected[y].replace(x, 4, "1111");
        EXPECT_EQ(DisplayPicture(10, 10), expected);
        return;
    }
    // Reached only if no variant fitted; without it the test would pass having checked nothing.
    FAIL() << "no seed gives a first try that fits across";
}

// Both cells are open water when row and column are swapped, so a transposed board fails here.
TEST_F(NewGameTest, BoardAsDrawnIsIndexedRowThenColumn)
{
    game->StartGame(5, 10, 10);
    EXPECT_EQ(game->DisplayBoard()[4][3], 1);
    EXPECT_EQ(game->DisplayBoard()[6][9], 4);
}

TEST_F(NewGameTest, NewGameSetsTheCountersAndShowsThem)
{
    std::vector<std::pair<std::string, std::string>> shown;
    game->setCounterDisplay(
        [&shown](const std::string &shots, const std::string &boats) { shown.emplace_back(shots, boats); });

    game->StartGame(5, 10, 10);
    EXPECT_EQ(game->BoatCount(), 5);
    EXPECT_EQ(game->BoatsSunk(), 0);
    EXPECT_EQ(game->ShotsTaken(), 0);
    EXPECT_TRUE(game->HasOcean());
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(std::string("0"), std::string("5")));

    // Shots leave the labels to the window, which asks for them afterwards.
    game->ResolveShot({0, 0}); // miss
    for (std::int32_t row = 1; row <= 4; ++row)
        game->ResolveShot({8, row}); // sinks boat 5
    game->ResolveShot({0, 0});       // repeated, not counted
    EXPECT_EQ(shown.size(), 1u);
    game->ShowCounters();
    ASSERT_EQ(shown.size(), 2u);
    // One miss and four hits make 5 shots; the second label shows boats left, 5 - 1 = 4.
    EXPECT_EQ(shown[1], std::make_pair(std::string("5"), std::string("4")));
}

TEST_F(NewGameTest, ClearEmptiesTheWholeBoardAndKeepsBoatCountsAndLabels)
{
    // A board as large as the board as drawn: the only way to dirty its far
    // corners, and a size the placement and the copy handle like any other.
    game->StartGame(10, DisplayBoardSize, DisplayBoardSize);
    const std::int32_t last = DisplayBoardSize - 1;
    // Whether a corner holds water or a boat, the shot leaves a mark there that Clear has to
    // remove.
    for (const GridPos corner : {GridPos{0, 0}, GridPos{last, 0}, GridPos{0, last}, GridPos{last, last}})
        game->ResolveShot(corner);
    // CellsOf returns a list made before the shots, so changing the board does not disturb the
    // loop. Boat cells already hit in the corners are not in it.
    for (CellState id = 1; id <= 10; ++id) {
        for (const GridPos cell : TestSupport::CellsOf(*game, id))
            game->ResolveShot(cell);
    }
    // Without a finished game and a marked far corner, the checks after Clear would prove nothing.
    ASSERT_TRUE(game->GameOver());
    ASSERT_NE(game->DisplayBoard()[last][last], OpenWater);

    int shown = 0;
    // Set only after StartGame, which calls the display itself, so the count covers Clear alone.
    game->setCounterDisplay([&shown](const std::string &, const std::string &) { ++shown; });
    game->Clear();

    EXPECT_EQ(NonZeroCells(game->DisplayBoard()), 0);
    EXPECT_EQ(game->ShotsTaken(), 0);
    EXPECT_FALSE(game->GameOver());
    EXPECT_EQ(game->BoatCount(), 10);
    // All ten boats still count as sunk although GameOver is false again, so the end of a game
    // cannot be read from these two counts after Clear.
    EXPECT_EQ(game->BoatsSunk(), 10);
    EXPECT_TRUE(game->HasOcean());
    EXPECT_EQ(shown, 0) << "Clear must leave the labels alone";
}

TEST_F(NewGameTest, SmallerGameAfterALargeOneLeavesNoOldCells)
{
    game->StartGame(10, 30, 30);
    // The shots from (10, 10) to (29, 29) lie outside the next game's board, where leftovers would
    // otherwise go unseen.
    for (std::int32_t i = 0; i < 30; ++i)
        game->ResolveShot({i, i});
    ASSERT_NE(game->DisplayBoard()[29][29], OpenWater);

    game->StartGame(3, 10, 10);

    // Three boats of four cells; any old mark or boat cell would raise the count.
    EXPECT_EQ(NonZeroCells(game->DisplayBoard()), 12);
    EXPECT_EQ(game->BoatCount(), 3);
    EXPECT_EQ(game->BoatsSunk(), 0);
    EXPECT_EQ(game->ShotsTaken(), 0);
    EXPECT_FALSE(game->GameOver());
}

} // namespace
} // namespace Orlet::Skerrow
