// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/BoardTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orlet::Skerrow::TestSupport {

// Boards in tests are written as pictures, one string per row:
//   '.' open water, 'o' a miss, '1'..'9' an unhit cell of that boat,
//   'A'..'I' a hit cell of boat 1..9, '?' anything else.
inline char PictureCharOf(CellState cell)
{
    if (cell == OpenWater)
        return '.';
    if (cell == MissedCell)
        return 'o';
    if (cell >= 1 && cell <= 9)
        return static_cast<char>('0' + cell);
    if (cell >= HitMark + 1 && cell <= HitMark + 9)
        return static_cast<char>('A' + cell - HitMark - 1);
    return '?';
}

/// The top-left columns x rows of a row-by-row array whose rows are
/// rowStride cells apart.
inline std::vector<std::string> PictureOf(const CellState *cells, std::int32_t columns, std::int32_t rows,
                                          std::int32_t rowStride)
{
    std::vector<std::string> picture;
    for (std::int32_t y = 0; y < rows; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < columns; ++x)
            row += PictureCharOf(cells[y * rowStride + x]);
        picture.push_back(row);
    }
    return picture;
}

} // namespace Orlet::Skerrow::TestSupport
