// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Orlet::Skerrow {
namespace {

// What "New Game" does to the board as drawn: clear all 201 x 201 cells, then
// copy a 30 x 30 Ocean into its corner.
void ClearAndCopyOceanToDisplayBoard(benchmark::State &state)
{
    const auto game = std::make_unique<GameState>();
    game->NewGame(10, 30, 30);
    for (auto _ : state) {
        game->Clear();
        game->CopyOceanToDisplayBoard(30, 30);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearAndCopyOceanToDisplayBoard);

} // namespace
} // namespace Orlet::Skerrow
