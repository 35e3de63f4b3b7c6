// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"

#include "model/Random.h"

#include <algorithm>

namespace Orlet::Skerrow {

namespace {

const char *MessageFor(ShotOutcome outcome)
{
    switch (outcome) {
    case shotHit:
        return "Hit!";
    case shotMiss:
        return "Missed.";
    case shotRepeated:
        return "You've tried that.";
    case shotSunk:
        return "You sunk my boat!";
    case shotOutside:
        break;
    }
    return "That's not a legal shot.";
}

ShotClip ClipFor(ShotOutcome outcome)
{
    switch (outcome) {
    case shotHit:
    case shotSunk:
        return clipHit;
    case shotMiss:
        return clipMiss;
    case shotRepeated:
    case shotOutside:
        break;
    }
    return clipNone;
}

} // namespace

void GameState::Clear()
{
    // Fills all 201 rows as one run of cells, so nothing of an earlier, larger game is left
    // outside the new one's corner.
    std::fill(&displayBoard[0][0], &displayBoard[0][0] + DisplayBoardSize * DisplayBoardSize, OpenWater);
    shotsTaken = 0;
    gameOver = false;
}

void GameState::NewGame(std::int32_t fleetSize, std::int32_t columnCount, std::int32_t rowCount)
{
    boatCount = fleetSize;
    boatsSunk = 0;
    shotsTaken = 0;

    // The fleet is placed on a local Ocean that becomes the game's only when complete. Boat ids
    // run from 1 to fleetSize.
    auto fresh = std::make_unique<Ocean>(fleetSize, columnCount, rowCount);
    for (std::int32_t id = 1; id <= fleetSize; ++id)
        PlaceBoat(*fresh, id, columnCount, rowCount);
    ocean = std::move(fresh);

    ShowCounters();
}

// Tries random places until the boat fits. Every try draws direction, column
// and row in that order; a draw of one below the range is simply blocked (a
// column or row of -1) or read as across (a direction of -1).
void GameState::PlaceBoat(Ocean &target, std::int32_t id, std::int32_t columnCount, std::int32_t rowCount)
{
    // There is no limit on tries, so the board must have room for every boat or this never
    // returns.
    for (;;) {
        const std::int32_t d = RandomBetween(0, 1);
        const std::int32_t x = RandomBetween(0, columnCount - 1);
        const std::int32_t y = RandomBetween(0, rowCount - 1);
        const BoatRecord boat{0, id, d == 0 ? dirDown : dirAcross, GridPos{x, y}};
        if (target.AddBoat(boat) == placeOk)
            return;
    }
}

void GameState::CopyOceanToDisplayBoard(std::int32_t rowCount, std::int32_t columnCount)
{
    const CellState *cells = ocean->GetCells();
    for (std::int32_t r = 0; r < rowCount; ++r) {
        // The Ocean's cells lie row by row, columnCount to a row: with 30 columns, row 2, column 5
        // is cell 65. A wrong columnCount would shear the picture.
        for (std::int32_t c = 0; c < columnCount; ++c)
            displayBoard[r][c] = cells[r * columnCount + c];
    }
}

void GameState::StartGame(std::int32_t fleetSize, std::int32_t columnCount, std::int32_t rowCount)
{
    // The copy comes last because it reads the Ocean that NewGame makes. It takes rows before
    // columns, the reverse of NewGame.
    Clear();
    ReleaseOcean();
    NewGame(fleetSize, columnCount, rowCount);
    CopyOceanToDisplayBoard(rowCount, columnCount);
}

void GameState::ShowCounters() const
{
    // Calling an empty std::function throws, so a game without a display skips this. With 10 boats
    // and 3 sunk, the second text is "7".
    if (counterDisplay)
        counterDisplay(std::to_string(shotsTaken), std::to_string(boatCount - boatsSunk));
}

ShotReport GameState::ResolveShot(const GridPos &cell)
{
    // The board is indexed only after the Ocean has judged the cell, and never for shotOutside.
    // The counters change here, but ShowCounters is left to the caller.
    const ShotOutcome outcome = ocean->ShootAt(cell);
    switch (outcome) {
    case shotSunk:
        boatsSunk += 1;
        [[fallthrough]];
    case shotHit:
        // Adding the mark keeps the cell's own value recoverable. A repeated shot must not get
        // here, or the mark would be added twice.
        displayBoard[cell.y][cell.x] += HitMark;
        shotsTaken += 1;
        break;
    case shotMiss:
        displayBoard[cell.y][cell.x] = MissedCell;
        shotsTaken += 1;
        break;
    case shotRepeated:
    case shotOutside:
        break;
    }

    ShotReport report{outcome, ClipFor(outcome), {MessageFor(outcome)}};
    // Sinking the tenth of ten boats gives two messages, the sinking first and then this one.
    if (boatsSunk == boatCount) {
        report.messages.push_back("Game over!");
        gameOver = true;
    }
    return report;
}

} // namespace Orlet::Skerrow
