// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace Orlet::Skerrow {

// The game's own generator: two 16-bit multiply-with-carry generators joined
// into one 32-bit output. Its state is program-wide; from the same seeds the
// same series of games yields the same fleets.

/// Advances both states and returns the next 32-bit output.
std::uint32_t NextRandom();

/// Takes each non-zero seed as the new state word; a seed of 0 keeps its state.
void SeedRandom(std::int32_t upperSeed, std::int32_t lowerSeed);

/// As a rule a number from low to high, both included; when the output is 0
/// or 1 and high > low it is low - 1, which every caller accepts.
std::int32_t RandomBetween(std::int32_t low, std::int32_t high);

struct RandomState {
    std::uint32_t upperState;
    std::uint32_t lowerState;
};

/// The two state words as they are now.
RandomState CurrentRandomState();

/// Puts both state words back to their values at program start.
void ResetRandomState();

} // namespace Orlet::Skerrow
