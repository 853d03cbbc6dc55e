#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <map>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/ui/test_driver.h"
#include "flow/scene_names.h"
#include "league/core/league_limits.h"
#include "screens/common/menu_song_manager.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

using State = FranchiseManager::FranchiseState;

// Taps per seed: a few seconds of the suite, many more with PENNANTRY_LONG_TESTS=1.
int StepsPerSeed()
{
    const char* value = std::getenv("PENNANTRY_LONG_TESTS");
    return value != nullptr && std::string(value) == "1" ? 25000 : 1500;
}

// What a person never taps in a random walk: the way out of the game and
// the links that leave it for a web page.
bool OffLimits(const engine::Node& node)
{
    const std::string path = node.Path();
    for (const char* part : {"Quit", "Social/", "ReadOnline"}) {
        if (path.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// What is wrong with the league now: a player in two places (two teams, or a
// team and a pool), a balance out of its bounds, a day or a state off the
// calendar.
std::vector<std::string> Problems(const Pennantry& pny)
{
    std::vector<std::string> problems;
    std::map<const Player*, std::string> seen;
    auto place = [&](const std::vector<PlayerPtr>& list, const std::string& where) {
        for (const PlayerPtr& p : list) {
            const auto [it, fresh] = seen.emplace(p.get(), where);
            if (!fresh && it->second != where) {
                problems.push_back(p->fname + " " + p->lname + " is on " + it->second + " and " + where);
            }
        }
    };
    for (const Team* team : pny.teams) {
        place(team->players, team->location_code);
    }
    place(pny.freeAgents.players, "the free agents");
    place(pny.draftFreeAgents.players, "the draft class");
    if (pny.bytes.bytes < 0 || pny.bytes.bytes > limits::kMaxBytes) {
        problems.push_back("the balance is " + std::to_string(pny.bytes.bytes));
    }
    const FranchiseManager& fm = pny.franchiseManager;
    if (fm.currentDay < 0 || fm.currentDay > 20) {
        problems.push_back("day " + std::to_string(fm.currentDay));
    }
    if (fm.state == State::New) {
        problems.push_back("the franchise is in no state");
    }
    return problems;
}

// Seeded random taps on whatever a person could tap now, from the hub on
// through every screen the game has (saves counted, not written): nothing
// throws and the league keeps its invariants. A screen with nothing to tap
// (the home page without a save folder) sends the walk back to the hub.
// Each seed walks from the hub of a new franchise and from the draft room at the draft.
class MonkeyTaps : public ::testing::TestWithParam<std::tuple<uint64_t, bool>> {
protected:
    MonkeyTaps() : league(Seed()), driver(app)
    {
        league.Start(Seed() % 32);
        RegisterScenes(app, league.session);
        const bool atTheDraft = std::get<1>(GetParam());
        if (atTheDraft) {
            league.fm.state = State::draft;
            league.fm.substate = FranchiseManager::FranchiseSubState::draft;
        }
        app.LoadSceneNow(atTheDraft ? scenes::kDraft : scenes::kFranchiseHome);
        driver.Frames(1);
    }
    static uint64_t Seed() { return std::get<0>(GetParam()); }
    ~MonkeyTaps() override { MenuSongManager::Instance.Clear(); }

    franchise_test::FranchiseTestLeague league;
    engine::App app;
    engine::TestDriver driver;
};

TEST_P(MonkeyTaps, TapsAnywhereKeepTheLeagueWhole)
{
    engine::Random taps(Seed() * 7919 + 1);
    std::map<std::string, int> scenesSeen;
    const int steps = StepsPerSeed();
    for (int step = 0; step < steps; ++step) {
        std::vector<engine::Node*> nodes = driver.Clickables();
        std::erase_if(nodes, [](const engine::Node* n) { return OffLimits(*n); });
        if (nodes.empty()) {
            app.LoadSceneNow(scenes::kFranchiseHome);
            driver.Frames(1);
            continue;
        }
        engine::Node& node = *nodes[static_cast<size_t>(taps.Range(0, static_cast<int>(nodes.size())))];
        const std::string path = node.Path();
        ASSERT_NO_THROW(driver.TryClick(node)) << "step " << step << " on " << driver.SceneName() << ": " << path;
        ++scenesSeen[driver.SceneName()];
        if (step % 50 == 0) {
            const auto problems = Problems(league.pny);
            ASSERT_TRUE(problems.empty()) << "step " << step << " after " << path << ": " << problems.front();
        }
    }
    EXPECT_TRUE(Problems(league.pny).empty());
    std::string seen;
    for (const auto& [scene, taps] : scenesSeen) {
        seen += scene + " " + std::to_string(taps) + "; ";
    }
    EXPECT_GT(scenesSeen.size(), 2u) << seen;  // the walk went beyond the hub

}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTaps,
                         ::testing::Combine(::testing::Values(uint64_t{3}, uint64_t{17}, uint64_t{29}, uint64_t{41}),
                                            ::testing::Bool()));

}  // namespace
}  // namespace pennantry
