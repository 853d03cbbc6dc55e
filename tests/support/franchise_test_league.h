#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_service.h"
#include "league/franchise/season_driver.h"

namespace pennantry::franchise_test {

// A league of the league file with its saves counted and the random streams
// seeded for the test's lifetime. `Start` generates every roster and starts
// the franchise as league creation does.
struct FranchiseTestLeague {
    explicit FranchiseTestLeague(uint64_t seed = 7) : streams(seed) { LoadLeagueFile(pny); }

    // The franchise begins with the team at `userIndex` of the league's list as the user's.
    void Start(size_t userIndex = 0) { CreateNewFranchise(pny, *pny.teams.at(userIndex)); }

    // Records every announcement of the franchise state for the test's lifetime.
    std::vector<FranchiseManager::FranchiseState>& Listen()
    {
        listening = FranchiseManager::OnFranchiseStateChanged.Subscribe(
            [this](FranchiseManager::FranchiseState s) { heard.push_back(s); });
        return heard;
    }

    engine::ScopedStreams streams;
    GameSession session{std::make_unique<CountingSaveService>()};
    CountingSaveService& saves = session.saves<CountingSaveService>();
    Pennantry& pny = session.league();
    FranchiseManager& fm = pny.franchiseManager;
    std::vector<FranchiseManager::FranchiseState> heard;
    engine::Event<FranchiseManager::FranchiseState>::Subscription listening;
};

}  // namespace pennantry::franchise_test

namespace pennantry::franchise_test {

// What is wrong with the league at the start of a season, one line per fault:
// every roster complete and passing the roster check, nobody on two teams or
// both on a team and in a pool, every rostered player with a fresh line for
// the year, ages and contracts within their bounds, the free-agent pool full
// and in grade order.
std::vector<std::string> SeasonStartProblems(Pennantry& pny);

}  // namespace pennantry::franchise_test
