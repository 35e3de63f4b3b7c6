// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Orlet::Skerrow {
namespace {

// Every setting the window allows, from several seeds, as one run of games
// each: every fleet must lie as straight four-cell boats, and shooting the
// whole board must end the game exactly once, at the last sinking.
class FleetPropertyTest : public TestSupport::GameTest
{
protected:
    // Each id in four contiguous cells of one row or one column; nothing else.
    void ExpectStraightFleet(std::int32_t boats, std::int32_t columns, std::int32_t rows)
    {
        std::vector<std::vector<GridPos>> cellsOf(boats + 1);
        for (std::int32_t y = 0; y < rows; ++y) {
            for (std::int32_t x = 0; x < columns; ++x) {
                const CellState cell = game->DisplayBoard()[y][x];
                if (cell == OpenWater)
                    continue;
                ASSERT_TRUE(cell >= 1 && cell <= boats) << "cell (" << x << ", " << y << ")";
                cellsOf[cell].push_back({x, y});
            }
        }
        for (std::int32_t id = 1; id <= boats; ++id) {
            const std::vector<GridPos> &cells = cellsOf[id];
            ASSERT_EQ(cells.size(), 4u) << "boat " << id;
            // Found row by row, so a boat's cells come first cell first.
            const std::int32_t dx = cells[1].x - cells[0].x;
            const std::int32_t dy = cells[1].y - cells[0].y;
            ASSERT_EQ(std::abs(dx) + std::abs(dy), 1) << "boat " << id;
            for (std::size_t i = 1; i < cells.size(); ++i) {
                EXPECT_EQ(cells[i].x, cells[0].x + dx * static_cast<std::int32_t>(i));
                EXPECT_EQ(cells[i].y, cells[0].y + dy * static_cast<std::int32_t>(i));
            }
        }
    }

    // Shoots row by row, as the window would let a player, until the game ends.
    void ExpectShootingEverythingEndsTheGameOnce(std::int32_t boats, std::int32_t columns, std::int32_t rows)
    {
        std::int32_t shots = 0;
        std::int32_t gameOverMessages = 0;
        for (std::int32_t y = 0; y < rows && !game->GameOver(); ++y) {
            for (std::int32_t x = 0; x < columns && !game->GameOver(); ++x) {
                const ShotReport report = game->ResolveShot({x, y});
                ++shots;
                for (const char *message : report.messages)
                    gameOverMessages += std::string(message) == "Game over!" ? 1 : 0;
                ASSERT_EQ(game->GameOver(), game->BoatsSunk() == boats)
                    << "after the shot at (" << x << ", " << y << ")";
            }
        }
        EXPECT_TRUE(game->GameOver());
        EXPECT_EQ(gameOverMessages, 1);
        EXPECT_EQ(DisplayPicture(columns, rows),
                  TestSupport::PictureOf(game->GetOcean()->GetCells(), columns, rows, columns))
            << "the board as drawn and the Ocean disagree";
        EXPECT_EQ(game->ShotsTaken(), shots);
        EXPECT_EQ(game->BoatsSunk(), boats);
    }
};

TEST_F(FleetPropertyTest, EveryAllowedGameHasAStraightFleetAndEndsOnce)
{
    struct Seeds {
        std::int32_t upper;
        std::int32_t lower;
    };
    for (const Seeds seeds : {Seeds{0, 0}, Seeds{1, 2}, Seeds{999, 1}, Seeds{417, 863}}) {
        ResetRandomState();
        SeedRandom(seeds.upper, seeds.lower);
        for (std::int32_t boats = 1; boats <= 10; ++boats) {
            for (std::int32_t rows = 10; rows <= 30; ++rows) {
                for (std::int32_t columns = 10; columns <= 30; ++columns) {
                    SCOPED_TRACE(testing::Message()
                                 << "seeds " << seeds.upper << ", " << seeds.lower << "; NewGame(" << boats
                                 << ", " << columns << ", " << rows << ")");
                    game->StartGame(boats, columns, rows);
                    ExpectStraightFleet(boats, columns, rows);
                    ExpectShootingEverythingEndsTheGameOnce(boats, columns, rows);
                    if (HasFatalFailure() || HasNonfatalFailure())
                        return;
                }
            }
        }
    }
}

} // namespace
} // namespace Orlet::Skerrow
