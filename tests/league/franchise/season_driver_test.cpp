#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/franchise_test_league.h"
#include "league/player/player_list.h"

namespace {

using pennantry::FranchiseManager;
using pennantry::Player;
using pennantry::PlayerPtr;
using pennantry::SeasonDriver;
using pennantry::Team;
using pennantry::franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

TEST(SeasonDriver, AUserTeamThatMissesThePostSeasonHearsTheSeasonInOrderAndEndsInTheOffseason)
{
    FranchiseTestLeague league;
    league.Start();
    const auto& heard = league.Listen();
    SeasonDriver driver(league.pny);
    while (league.fm.currentDay < 19) {
        driver.Continue();
    }
    for (Team* t : league.pny.userTeam->division->teams) {
        if (t != league.pny.userTeam) {
            t->wins += 100;  // a rival takes the division
        }
    }

    driver.Continue();

    EXPECT_EQ(heard, (std::vector<State>{State::offSeason, State::postSeason}));
    EXPECT_EQ(league.fm.state, State::offSeason);
    EXPECT_EQ(league.fm.substate, SubState::championship);
    EXPECT_EQ(league.pny.GM.gameResults.size(), 20u);
    EXPECT_EQ(league.pny.GM.simmedGames, 20);

    // The offseason screens, the draft and the new season follow.
    ASSERT_TRUE(driver.Continue());
    EXPECT_EQ(league.fm.state, State::draft);
    ASSERT_TRUE(driver.Continue());
    EXPECT_EQ(league.fm.state, State::rosterFill);
    ASSERT_TRUE(driver.Continue());
    EXPECT_EQ(heard, (std::vector<State>{State::offSeason, State::postSeason, State::draft, State::rosterFill,
                                         State::regularSeason}));
    EXPECT_EQ(league.fm.year, 2049);
}

TEST(SeasonDriver, APostSeasonTeamPlaysItsRoundsUntilItIsOutOrChampion)
{
    FranchiseTestLeague league(11);
    league.Start();
    SeasonDriver driver(league.pny);
    while (league.fm.currentDay < 19) {
        driver.Continue();
    }
    league.pny.userTeam->wins += 100;
    driver.Continue();
    ASSERT_EQ(league.fm.state, State::postSeason);
    const auto& heard = league.Listen();
    const int regularSeasonWins = league.pny.GM.wins;

    int postSeasonGames = 0;
    while (league.fm.state == State::postSeason) {
        driver.Continue();
        ++postSeasonGames;
    }

    EXPECT_GE(postSeasonGames, 1);
    EXPECT_LE(postSeasonGames, 3);
    EXPECT_EQ(heard, std::vector<State>{State::offSeason});
    EXPECT_EQ(league.fm.substate, SubState::championship);
    ASSERT_NE(league.pny.playoffs.champion, nullptr);
    const bool champion = league.pny.playoffs.champion == league.pny.userTeam;
    const int postSeasonWins = league.pny.GM.wins - regularSeasonWins;
    // Single games: a champion won all three, anyone else lost his last.
    EXPECT_EQ(postSeasonWins, champion ? 3 : postSeasonGames - 1);
    EXPECT_EQ(league.pny.GM.championships, champion ? 1 : 0);
    EXPECT_EQ(league.pny.GM.gameResults.size(), 20u + static_cast<size_t>(postSeasonGames));
}

TEST(SeasonDriver, ThePendingFreeAgentsAreGoneBeforeTheSaveThatEntersTheDraft)
{
    FranchiseTestLeague league;
    league.Start();
    SeasonDriver driver(league.pny, SeasonDriver::Options{false});
    while (league.fm.state != State::offSeason) {
        driver.Continue();
    }
    while (league.fm.substate != SubState::freeAgents) {
        driver.StepOffseason();
    }
    const std::vector<PlayerPtr> pending = league.pny.userTeam->freeAgents;
    ASSERT_FALSE(pending.empty()) << "a season always ends some contracts";
    int onRosterAtSave = -1;
    int inPoolAtSave = -1;
    league.saves.onCall = [&](pennantry::Pennantry& pny, const std::string& call) {
        if (call == "SaveGame" && pny.franchiseManager.state == State::draft) {
            onRosterAtSave = inPoolAtSave = 0;
            for (const auto& p : pending) {
                onRosterAtSave += pennantry::Contains(pny.userTeam->players, p.get()) ? 1 : 0;
                inPoolAtSave += pennantry::Contains(pny.freeAgents.players, p.get()) ? 1 : 0;
            }
        }
    };

    driver.StepOffseason();

    EXPECT_EQ(league.fm.state, State::draft);
    EXPECT_EQ(onRosterAtSave, 0);
    EXPECT_GT(inPoolAtSave, 0);
}

TEST(PostGame, TheResultLineNamesTheOpponentTheHomeFirstScoreAndTheSettings)
{
    FranchiseTestLeague league;
    league.Start();
    auto& m = league.pny.matchup;
    Team* user = league.pny.userTeam;
    Team* other = league.pny.teams.at(5);
    other->location_code = "XYZ";
    struct Case {
        bool userHome;
        int home;
        int away;
        bool simulated;
        int innings;
        pennantry::PennantrySettings::Difficulty difficulty;
        const char* line;
    };
    using D = pennantry::PennantrySettings::Difficulty;
    const Case cases[] = {
        {true, 5, 3, true, 9, D::normal, "v XYZ 5-3 D2 9i*"},
        {false, 4, 2, false, 6, D::easy, "@ XYZ 4-2 D1 6i"},
        {true, 0, 1, true, 6, D::harder, "v XYZ 0-1 D4 6i*"},
    };
    for (const Case& c : cases) {
        m.homeTeam = c.userHome ? user : other;
        m.awayTeam = c.userHome ? other : user;
        m.homeRuns = c.home;
        m.awayRuns = c.away;
        m.cpuGame = c.simulated;
        league.pny.settings.Innings = c.innings;
        league.pny.settings.difficulty = c.difficulty;
        EXPECT_EQ(pennantry::postgame::GameResultLine(league.pny), c.line);
    }
}

TEST(PostGame, TheBytesRewardIsTheTwoMultipliersTimes128Truncated)
{
    FranchiseTestLeague league;
    league.Start();
    Team* user = league.pny.userTeam;
    struct Case {
        float morale;
        float fans;
        int reward;
    };
    for (const Case c : {Case{1.5f, 1.25f, 240}, Case{1.0f, 1.0f, 128}, Case{0.166f, 0.75f, 15}, Case{8.0f, 8.0f, 8192}}) {
        user->morale.byteMult = c.morale;
        user->fanbase.byteMult = c.fans;
        const int before = league.pny.bytes.bytes;
        const int earned = league.pny.bytes.bytesEarned;
        EXPECT_EQ(pennantry::postgame::PayBytesReward(league.pny), c.reward);
        EXPECT_EQ(league.pny.bytes.bytes, before + c.reward);
        EXPECT_EQ(league.pny.bytes.bytesEarned, earned + c.reward);
    }
}

TEST(PostGame, ALevelUpRaisesTheFirstRatingThatCanStillRise)
{
    Player p;
    p.position = "SP";
    p.velo = p.velo_potential = 6;
    p.movement = 4;
    p.movement_potential = 7;
    p.control = 3;
    p.control_potential = 9;
    p.stamina = p.stamina_potential = 5;
    p.current_xp = 45;
    p.level_up_xp = 40;

    ASSERT_TRUE(pennantry::postgame::AutoLevelUp(p));

    EXPECT_EQ(p.movement, 5);
    EXPECT_EQ(p.control, 3);
    EXPECT_EQ(p.current_xp, 5);
    EXPECT_EQ(p.level_up_xp, 52);

    Player capped;
    capped.position = "CF";
    capped.hit = capped.hit_potential = 4;
    capped.power = capped.power_potential = 4;
    capped.speed = capped.speed_potential = 4;
    capped.defense = capped.defense_potential = 4;
    capped.current_xp = 50;
    capped.level_up_xp = 40;
    EXPECT_FALSE(pennantry::postgame::AutoLevelUp(capped));
    EXPECT_EQ(capped.current_xp, 50);
}

}  // namespace

namespace {

TEST(SeasonDriver, AnOffseasonStepTheScreensDoNotKnowStopsTheDriverWithItsState)
{
    FranchiseTestLeague league;
    league.Start();
    SeasonDriver driver(league.pny);
    league.fm.SetState("offSeason", "championship");
    league.fm.substate = SubState::pregame;

    EXPECT_FALSE(driver.Continue());
    EXPECT_THROW(driver.RunSeason(), std::runtime_error);
    EXPECT_EQ(league.fm.state, State::offSeason);
}

}  // namespace
