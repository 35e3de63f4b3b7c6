// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace Orlet::Skerrow {

/// A cell coordinate counted from 0 at the top left. Negative values are
/// allowed and are answered as off the board.
struct GridPos {
    std::int32_t x; ///< column
    std::int32_t y; ///< row
};

/// The value of one cell: 0 open water, 1..100 an unhit cell of that boat,
/// -1 a miss, boat id + 100 a hit cell of that boat.
using CellState = std::int32_t;

constexpr CellState OpenWater = 0;
constexpr CellState MissedCell = -1;
constexpr CellState HitMark = 100;

/// What a cell holds, as the rules of play see it.
enum class CellKind {
    Water, ///< open water, not shot at
    Boat,  ///< a boat's cell, not yet hit
    Hit,   ///< a boat's cell that has been hit
    Miss,  ///< a shot into open water
};

/// The one reading of a CellState: every other part of the program asks
/// this rather than comparing values itself.
constexpr CellKind KindOf(CellState cell)
{
    if (cell > HitMark)
        return CellKind::Hit;
    if (cell > OpenWater)
        return CellKind::Boat;
    return cell == OpenWater ? CellKind::Water : CellKind::Miss;
}

/// A miss or a hit: a second shot there is a repeat.
constexpr bool IsShotAt(CellState cell)
{
    const CellKind kind = KindOf(cell);
    return kind == CellKind::Hit || kind == CellKind::Miss;
}

/// Only dirAcross is tested for: every other value lies down.
enum BoatDirection : std::int32_t {
    dirAcross = 0,
    dirDown = 1,
};

/// One boat. Every boat is BoatLength cells long.
struct BoatRecord {
    std::int32_t hits;
    std::int32_t id;
    BoatDirection direction;
    GridPos position; ///< the left end when across, the top end when down
};

constexpr std::int32_t BoatLength = 4;

enum ShotOutcome : std::int32_t {
    shotHit = 0,
    shotMiss = 1,
    shotRepeated = 2,
    shotSunk = 3,
    shotOutside = 4,
};

enum PlacementOutcome : std::int32_t {
    placeOk = 0,
    placeBlocked = 1,
};

} // namespace Orlet::Skerrow
