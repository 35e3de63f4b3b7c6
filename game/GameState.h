// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ShotReport.h"
#include "model/BoardTypes.h"
#include "model/Ocean.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Orlet::Skerrow {

/// The board as drawn is this many rows of this many cells, whatever the
/// size of the game; a game uses its top-left corner only.
constexpr int DisplayBoardSize = 201;

/// What the main window keeps of the game in play: the board as drawn, the
/// Ocean, the counters and the game-over flag.
class GameState
{
public:
    using Board = CellState[DisplayBoardSize][DisplayBoardSize];
    /// Receives the shots-taken text, then the boats-remaining text.
    using CounterDisplay =
        std::function<void(const std::string &shotsTaken, const std::string &boatsRemaining)>;

    GameState() = default;
    GameState(const GameState &) = delete;
    GameState &operator=(const GameState &) = delete;

    /// Empties the whole board as drawn and resets the shot counter and the
    /// game-over flag. The boat counts, the Ocean and the labels stay.
    void Clear();

    /// Deletes the Ocean of the game in play, if there is one.
    void ReleaseOcean() { ocean.reset(); }

    /// Sets the counters and hides a random fleet on a new Ocean. Expects the
    /// old Ocean released, 1..10 boats and 10..30 columns and rows.
    void NewGame(std::int32_t fleetSize, std::int32_t columnCount, std::int32_t rowCount);

    /// Copies the Ocean's cells into the board as drawn; the size given must
    /// be the Ocean's.
    void CopyOceanToDisplayBoard(std::int32_t rowCount, std::int32_t columnCount);

    /// Starts a new game: Clear, ReleaseOcean, NewGame and
    /// CopyOceanToDisplayBoard, in the order each needs.
    void StartGame(std::int32_t fleetSize, std::int32_t columnCount, std::int32_t rowCount);

    /// Hands the shots-taken and boats-remaining texts to the counter display.
    void ShowCounters() const;

    /// Shoots at the cell and updates the board as drawn and the counters.
    /// Needs an Ocean and a game that is not over.
    ShotReport ResolveShot(const GridPos &cell);

    void setCounterDisplay(CounterDisplay display) { counterDisplay = std::move(display); }

    const Board &DisplayBoard() const { return displayBoard; }
    const Ocean *GetOcean() const { return ocean.get(); }
    bool HasOcean() const { return ocean != nullptr; }
    std::int32_t BoatCount() const { return boatCount; }
    std::int32_t BoatsSunk() const { return boatsSunk; }
    std::int32_t ShotsTaken() const { return shotsTaken; }
    bool GameOver() const { return gameOver; }

private:
    void PlaceBoat(Ocean &target, std::int32_t id, std::int32_t columnCount, std::int32_t rowCount);

    Board displayBoard{};
    std::unique_ptr<Ocean> ocean;
    std::int32_t boatCount = 0;
    std::int32_t boatsSunk = 0;
    std::int32_t shotsTaken = 0;
    bool gameOver = false;
    CounterDisplay counterDisplay;
};

} // namespace Orlet::Skerrow
