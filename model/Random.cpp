// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Random.h"

namespace Orlet::Skerrow {

namespace {

constexpr std::uint32_t UpperStart = 521288629;
constexpr std::uint32_t LowerStart = 362436069;
constexpr std::uint32_t UpperMultiplier = 18000;
constexpr std::uint32_t LowerMultiplier = 30903;

RandomState state{UpperStart, LowerStart};

// The lower 16 bits of a state word are its value, the upper 16 its carry.
// The result stays below 2^31, so this cannot overflow.
std::uint32_t Advance(std::uint32_t word, std::uint32_t multiplier)
{
    return multiplier * (word & 0xFFFF) + (word >> 16);
}

} // namespace

std::uint32_t NextRandom()
{
    state.upperState = Advance(state.upperState, UpperMultiplier);
    state.lowerState = Advance(state.lowerState, LowerMultiplier);
    return (state.upperState << 16) + (state.lowerState & 0xFFFF);
}

void SeedRandom(std::int32_t upperSeed, std::int32_t lowerSeed)
{
    if (upperSeed != 0)
        state.upperState = static_cast<std::uint32_t>(upperSeed);
    if (lowerSeed != 0)
        state.lowerState = static_cast<std::uint32_t>(lowerSeed);
}

std::int32_t RandomBetween(std::int32_t low, std::int32_t high)
{
    // One below the halved output, so outputs 0 and 1 give -1; the remainder
    // keeps that sign, which callers rely on.
    const std::int32_t t = static_cast<std::int32_t>(NextRandom() >> 1) - 1;
    const std::int32_t m = high - low + 1;
    return low + t % m;
}

RandomState CurrentRandomState()
{
    return state;
}

void ResetRandomState()
{
    state = {UpperStart, LowerStart};
}

} // namespace Orlet::Skerrow
