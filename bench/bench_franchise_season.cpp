// A whole franchise season as the game runs it: twenty game days with every
// other game of the day simulated, the post-season, the offseason steps, the
// draft, the roster fill and the rollover into the next season.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "league/franchise/season_driver.h"

namespace {

void BM_FranchiseSeason(benchmark::State& state)
{
    engine::SetLogQuiet(true);
    engine::ScopedStreams streams(1);
    pennantry::GameSession session(std::make_unique<pennantry::CountingSaveService>());
    auto& saves = session.saves<pennantry::CountingSaveService>();
    pennantry::Pennantry& pny = session.league();
    pennantry::LoadLeagueFile(pny);
    pennantry::CreateNewFranchise(pny, *pny.teams.front());
    pennantry::SeasonDriver driver(pny);
    // Each iteration is the next season of the same franchise, as a long career plays them.
    for (auto _ : state) {
        driver.RunSeason();
        saves.Clear();
    }
    state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FranchiseSeason)->Unit(benchmark::kMillisecond);

}  // namespace
