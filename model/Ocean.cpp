// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Ocean.h"

namespace Orlet::Skerrow {

// The hit counts start at zero, with boat id n at index n - 1. Widening xSize first makes the cell
// count a std::size_t product.
Ocean::Ocean(std::int32_t boatCount, std::int32_t xSize, std::int32_t ySize)
    : boats(boatCount, BoatRecord{})
    , cells(static_cast<std::size_t>(xSize) * ySize, OpenWater)
    , xSize(xSize)
    , ySize(ySize)
{
}

bool Ocean::IsOnBoard(std::int32_t x, std::int32_t y) const
{
    return x >= 0 && y >= 0 && x < xSize && y < ySize;
}

PlacementOutcome Ocean::AddBoat(const BoatRecord &boat)
{
    const std::int32_t x = boat.position.x;
    const std::int32_t y = boat.position.y;
    if (!IsOnBoard(x, y))
        return placeBlocked;

    const bool across = boat.direction == dirAcross;
    const std::int32_t dx = across ? 1 : 0;
    const std::int32_t dy = across ? 0 : 1;
    // The start is on the board and the boat runs right or down, so only its far end can stick
    // out: with xSize 10, x = 6 fits and x = 7 is blocked.
    if (x + dx * BoatLength > xSize || y + dy * BoatLength > ySize)
        return placeBlocked;

    // Test all four cells before writing any, so a blocked boat leaves no trace.
    for (std::int32_t i = 0; i < BoatLength; ++i) {
        if (CellAt(x + dx * i, y + dy * i) != OpenWater)
            return placeBlocked;
    }
    for (std::int32_t i = 0; i < BoatLength; ++i)
        CellAt(x + dx * i, y + dy * i) = boat.id;
    return placeOk;
}

ShotOutcome Ocean::ShootAt(const GridPos &pos)
{
    if (!IsOnBoard(pos.x, pos.y))
        return shotOutside;

    CellState &cell = CellAt(pos.x, pos.y);
    if (cell == OpenWater) {
        cell = MissedCell;
        return shotMiss;
    }
    if (IsShotAt(cell))
        return shotRepeated;

    // Only an unhit boat cell gets here, so its value is still the id: 3 picks boats[2], then
    // becomes 103. Repeats returned above, so each cell counts once.
    BoatRecord &boat = boats[cell - 1];
    boat.hits += 1;
    cell += HitMark;
    return boat.hits >= BoatLength ? shotSunk : shotHit;
}

} // namespace Orlet::Skerrow
