#include "game/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Orlet::Skerrow {
namespace {

// "New Game" with the largest fleet, as the window runs it minus the copy:
// release the old Ocean, then place ten boats on a board of range(0) x range(0).
void NewGameOfTenBoats(benchmark::State &state)
{
    const auto size = static_cast<std::int32_t>(state.range(0));
    const auto game = std::make_unique<GameState>();
    for (auto _ : state) {
        game->ReleaseOcean();
        game->NewGame(10, size, size);
        benchmark::DoNotOptimize(game->GetOcean());
    }
}
BENCHMARK(NewGameOfTenBoats)->Arg(10)->Arg(30);

} // namespace
} // namespace Orlet::Skerrow
