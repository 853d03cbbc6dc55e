// Simulating whole games, the game's hot path: a league day (16 games) and a
// regular season of both leagues (20 days, 320 games), with rolled rosters of
// every grade. Reports games per second, and the heap allocations per game and
// per plate appearance (none is expected per plate appearance).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "support/sim_fixture.h"
#include "engine/core/log.h"

// Every allocation of the program is counted; our operator delete pairs with our new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using pennantry::SimulateGame;
using pennantry::Team;

struct BenchLeague {
    BenchLeague()
    {
        engine::SetLogQuiet(true);
        engine::RulesRandom().Seed(20480401);
        for (Team* t : league.pny.teams) {
            pennantry::test::RollRoster(*t);
        }
    }

    // One day's 16 games: each team plays once, the pairs turning with the day.
    int PlayDay(int day)
    {
        league.pny.franchiseManager.currentDay = day;
        auto& teams = league.pny.teams;
        int plateAppearances = 0;
        for (size_t i = 0; i < 16; ++i) {
            Team* home = teams[i];
            Team* away = teams[16 + (i + static_cast<size_t>(day)) % 16];
            league.sim.SimulateCPUGame(home, away);
            plateAppearances += league.sim.homeBattersFaced + league.sim.awayBattersFaced;
        }
        return plateAppearances;
    }

    pennantry::test::SimLeague league;
};

void Report(benchmark::State& state, int gamesPerRun, long long plateAppearances, long long allocs)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["games_per_s"] = benchmark::Counter(gamesPerRun * runs, benchmark::Counter::kIsRate);
    state.counters["allocs_per_game"] = static_cast<double>(allocs) / (gamesPerRun * runs);
    state.counters["allocs_per_PA"] = static_cast<double>(allocs) / static_cast<double>(plateAppearances);
}

void BM_LeagueDay(benchmark::State& state)
{
    BenchLeague bench;
    bench.league.pny.settings.Innings = static_cast<int>(state.range(0));
    bench.PlayDay(0);  // warm the buffers
    long long pas = 0;
    const long long before = allocations.load();
    int day = 0;
    for (auto _ : state) {
        pas += bench.PlayDay(day++ % 20);
    }
    Report(state, 16, pas, allocations.load() - before);
}
// The fastest of several runs is the figure least disturbed by other work on the machine.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_LeagueDay)->Arg(6)->Arg(9)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_RegularSeason(benchmark::State& state)
{
    BenchLeague bench;
    bench.league.pny.settings.Innings = static_cast<int>(state.range(0));
    bench.PlayDay(0);
    long long pas = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        for (int day = 0; day < 20; ++day) {
            pas += bench.PlayDay(day);
        }
    }
    Report(state, 320, pas, allocations.load() - before);
}
BENCHMARK(BM_RegularSeason)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

}  // namespace
