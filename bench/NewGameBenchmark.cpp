// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Orlet::Skerrow {
namespace {

// "New Game" with the largest fleet, as the window runs it: the board as
// drawn cleared, ten boats placed on range(0) x range(0) and copied to it.
void NewGameOfTenBoats(benchmark::State &state)
{
    const auto size = static_cast<std::int32_t>(state.range(0));
    const auto game = std::make_unique<GameState>();
    for (auto _ : state) {
        game->StartGame(10, size, size);
        // The board's address, not the board: taking a const object is
        // deprecated in newer Google Benchmark.
        const auto *board = &game->DisplayBoard();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(NewGameOfTenBoats)->Arg(10)->Arg(30);

} // namespace
} // namespace Orlet::Skerrow
