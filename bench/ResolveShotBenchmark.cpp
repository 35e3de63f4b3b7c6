// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Orlet::Skerrow {
namespace {

constexpr std::int32_t Size = 30;

// One shot per iteration, sweeping a 30 x 30 board row by row as a player
// might; a new game (not timed) starts whenever the last boat is sunk.
void ResolveShotOnLargestBoard(benchmark::State &state)
{
    const auto game = std::make_unique<GameState>();
    game->StartGame(10, Size, Size);
    std::int32_t next = 0;
    for (auto _ : state) {
        if (game->GameOver()) {
            state.PauseTiming();
            game->StartGame(10, Size, Size);
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(game->ResolveShot({next % Size, next / Size}));
        ++next;
    }
}
BENCHMARK(ResolveShotOnLargestBoard);

} // namespace
} // namespace Orlet::Skerrow
