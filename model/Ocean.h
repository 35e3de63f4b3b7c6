// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/BoardTypes.h"

#include <cstdint>
#include <vector>

namespace Orlet::Skerrow {

/// The board of one game: which cell belongs to which boat, how often each
/// boat was hit, and the two rules of play. It checks coordinates; the
/// owner keeps counts and ids in range.
class Ocean
{
public:
    Ocean(std::int32_t boatCount, std::int32_t xSize, std::int32_t ySize);

    Ocean(const Ocean &) = delete;
    Ocean &operator=(const Ocean &) = delete;

    /// Marks the shot on the board; changes at most one cell and one hit count.
    ShotOutcome ShootAt(const GridPos &pos);

    /// Puts the boat's id into its four cells, or leaves the board untouched
    /// when any of them is off the board or taken. Reads id, direction and
    /// position only.
    PlacementOutcome AddBoat(const BoatRecord &boat);

    /// The cells row by row: cell (x, y) is element y * xSize + x.
    const CellState *GetCells() const { return cells.data(); }

    /// How often the boat with this id (1-based) has been hit.
    std::int32_t HitsOf(std::int32_t id) const { return boats[id - 1].hits; }

private:
    bool IsOnBoard(std::int32_t x, std::int32_t y) const;
    CellState &CellAt(std::int32_t x, std::int32_t y) { return cells[y * xSize + x]; }

    std::vector<BoatRecord> boats;
    std::vector<CellState> cells;
    std::int32_t xSize;
    std::int32_t ySize;
};

} // namespace Orlet::Skerrow
