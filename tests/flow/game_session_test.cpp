#include "flow/game_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/random.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"

namespace pennantry {
namespace {

// A franchise of the league file started and one game day played, so that the
// generator, the simulator, the awards record and the saves have all used it.
void PlayADay(GameSession& session)
{
    Pennantry& league = session.league();
    LoadLeagueFile(league);
    CreateNewFranchise(league, *league.teams.front());
    SeasonDriver(league).Continue();
}

TEST(GameSession, BindsEachServiceToItsLeague)
{
    GameSession session;
    Pennantry& league = session.league();
    EXPECT_EQ(&league.Generator(), &session.generator());
    EXPECT_EQ(&league.Simulator(), &session.simulator());
    EXPECT_EQ(league.franchiseManager.awardsManager, &session.awards());
    EXPECT_EQ(session.generator().pny, &league);
    EXPECT_EQ(session.simulator().pny, &league);
    EXPECT_EQ(session.awards().pny, &league);
    EXPECT_FALSE(SaveService::Installed()) << "a session without saves installs none";
}

TEST(GameSession, InstallsItsSavesWhileItLivesAndPutsBackThoseBefore)
{
    CountingSaveService outer;
    SaveService::Scoped installed(outer);
    {
        GameSession session(std::make_unique<CountingSaveService>());
        auto& saves = session.saves<CountingSaveService>();
        EXPECT_EQ(&SaveService::Current(), &saves);
        EXPECT_THROW(session.saves<SaveSystem>(), std::logic_error);
        engine::ScopedStreams streams(3);
        PlayADay(session);
        EXPECT_GT(saves.Count("SaveGame"), 0);
    }
    EXPECT_EQ(&SaveService::Current(), &outer);
    EXPECT_TRUE(outer.calls.empty());
}

// Under the sanitizers a session whose teardown reads a service or the league
// after it went, or that leaves a pointer to either behind, fails here.
TEST(GameSession, DestroyingASessionLeavesNoPointerToItsLeague)
{
    engine::ScopedStreams streams(11);
    auto first = std::make_unique<GameSession>(std::make_unique<CountingSaveService>());
    PlayADay(*first);
    first.reset();
    EXPECT_FALSE(SaveService::Installed());

    // The next session plays on nothing of the first one.
    GameSession second(std::make_unique<CountingSaveService>());
    PlayADay(second);
    EXPECT_EQ(second.league().franchiseManager.currentDay, 1);
    for (const Team* team : second.league().teams) {
        EXPECT_EQ(team->wins + team->losses, 1) << team->location_code;
    }
}

}  // namespace
}  // namespace pennantry
