// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/Random.h"

#include <cstdint>

namespace Orlet::Skerrow::TestSupport {

/// A positive seed whose next state word has `value` in its lower 16 bits:
/// solves multiplier * v + carry = value (mod 2^16) for v = 1, 2, ... and
/// returns the solution number `variant` (from 0) whose carry is below 2^15.
inline std::int32_t SeedGivingValue(std::uint32_t multiplier, std::uint32_t value, int variant)
{
    for (std::uint32_t v = 1; v <= 0xFFFF; ++v) {
        const std::uint32_t carry = (value - multiplier * v) & 0xFFFF;
        if (carry < 0x8000 && variant-- == 0)
            return static_cast<std::int32_t>((carry << 16) | v);
    }
    return 0;
}

/// Seeds the generator so that its next output is exactly `output` (below
/// 2^16); each variant is another seed that does so, with other outputs after.
inline void SeedForNextOutput(std::uint32_t output, int variant = 0)
{
    SeedRandom(SeedGivingValue(18000, 0, 0), SeedGivingValue(30903, output, variant));
}

} // namespace Orlet::Skerrow::TestSupport
