// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <cstdint>

/// The fills of the board's cells and of the grid around them, one place for the window and its tests.
namespace BoardColors {

/// A colour laid out as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor WaterColor = 0x00FFFF00;
constexpr TColor HitColor = 0x000000FF;
constexpr TColor MissColor = 0x00FF0000;
constexpr TColor CheatBoatColor = 0x0000FFFF;
/// Sky blue, what the cells leave of the grid beyond the last column and row.
constexpr TColor GridColor = 0x00F0CAA6;

inline QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace BoardColors
