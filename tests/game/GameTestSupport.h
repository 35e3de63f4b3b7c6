// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"
#include "model/Random.h"
#include "support/BoardPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Orlet::Skerrow::TestSupport {

/// A GameState on the heap (its board is 160 KB) and the generator at its
/// start values, so every test sees the same fleets.
class GameTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetRandomState(); }

    std::vector<std::string> DisplayPicture(std::int32_t columns, std::int32_t rows) const
    {
        return PictureOf(&game->DisplayBoard()[0][0], columns, rows, DisplayBoardSize);
    }

    std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

/// The cells of the board as drawn that hold this unhit boat id, row by row.
inline std::vector<GridPos> CellsOf(const GameState &game, CellState id)
{
    std::vector<GridPos> found;
    for (std::int32_t y = 0; y < DisplayBoardSize; ++y) {
        for (std::int32_t x = 0; x < DisplayBoardSize; ++x) {
            if (game.DisplayBoard()[y][x] == id)
                found.push_back({x, y});
        }
    }
    return found;
}

inline std::vector<std::string> MessagesOf(const ShotReport &report)
{
    return {report.messages.begin(), report.messages.end()};
}

} // namespace Orlet::Skerrow::TestSupport
