// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/BoardTypes.h"

#include <QColor>

#include <cstdint>

/// The window's fixed colours: the fills of the board's cells, the grid
/// around them and the read-out strip under the board, one place for the
/// window and its tests.
namespace BoardColors {

/// A colour laid out as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor WaterColor = 0x00FFFF00;
constexpr TColor HitColor = 0x000000FF;
constexpr TColor MissColor = 0x00FF0000;
constexpr TColor CheatBoatColor = 0x0000FFFF;
/// Sky blue, what the cells leave of the grid beyond the last column and row.
constexpr TColor GridColor = 0x00F0CAA6;
/// Silver, the read-out strip's background, whatever the palette.
constexpr TColor ReadOutColor = 0x00C0C0C0;

/// The fill of a cell of this kind; an unhit boat's is `boatColor`, water
/// while the fleet is hidden.
constexpr TColor cellFill(Orlet::Skerrow::CellKind kind, TColor boatColor)
{
    switch (kind) {
    case Orlet::Skerrow::CellKind::Water:
        return WaterColor;
    case Orlet::Skerrow::CellKind::Hit:
        return HitColor;
    case Orlet::Skerrow::CellKind::Miss:
        return MissColor;
    case Orlet::Skerrow::CellKind::Boat:
        break;
    }
    return boatColor;
}

inline QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace BoardColors
