/*
 * Drives a test league through whole seasons with SeasonDriver and checks where each stretch of
 * calls leaves the franchise state. The tests stop on day 19, one game before the end of a 20-game
 * schedule, change the win totals, and let the next Continue play the last day and settle who goes
 * on. From there they follow the states heard by the league's listener, the user's post-season
 * games, and the saves made on the way to the draft. The last test puts the driver in a state pair
 * it cannot handle and expects it to stop.
 */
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
    // Held by reference, because the later checks expect this list to grow with the states
    // announced after this line.
    const auto& heard = league.Listen();
    SeasonDriver driver(league.pny);
    while (league.fm.currentDay < 19) {
        driver.Continue();
    }
    // This must come before the Continue that plays day 19, since that call also decides the
    // division. A lead of 100 cannot be made up in a 20-game season.
    for (Team* t : league.pny.userTeam->division->teams) {
        if (t != league.pny.userTeam) {
            t->wins += 100;  // a rival takes the division
        }
    }

    driver.Continue();

    // The offseason stands ahead of the post-season in the heard list, although the state ends at
    // offSeason. The expectation is on the order of the announcements, not on the calendar.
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
    // Listening starts after the post-season was entered, so its own announcement is not in the
    // list and the exit to the offseason is the one entry expected below.
    const auto& heard = league.Listen();
    const int regularSeasonWins = league.pny.GM.wins;

    int postSeasonGames = 0;
    // Each Continue here counts as one game of the user team. The loop ends when losing or winning
    // the title moves the state on.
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
    // Post-season results join the same list as the 20 regular ones. A team beaten in its second
    // game has 1 win from 2 games and 22 results; a champion has 23.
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
    // A copy, so the players can still be looked up after the step has taken them off the team.
    const std::vector<PlayerPtr> pending = league.pny.userTeam->freeAgents;
    ASSERT_FALSE(pending.empty()) << "a season always ends some contracts";
    // The -1 shows whether the hook ran: without a SaveGame in the draft state, both counts stay
    // negative and both checks at the end fail.
    int onRosterAtSave = -1;
    int inPoolAtSave = -1;
    league.saves.onCall = [&](pennantry::Pennantry& pny, const std::string& call) {
        // Saves made in another state are passed over, so the counts describe the rosters as they
        // stood when the draft state was written.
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
    // One pending player in the pool is enough; the check does not ask where the others went.
    EXPECT_GT(inPoolAtSave, 0);
}

}  // namespace

namespace {

TEST(SeasonDriver, AnOffseasonStepTheScreensDoNotKnowStopsTheDriverWithItsState)
{
    FranchiseTestLeague league;
    league.Start();
    SeasonDriver driver(league.pny);
    league.fm.SetState("offSeason", "championship");
    // Written straight to the field, which pairs offSeason with the substate a regular season
    // opens in.
    league.fm.substate = SubState::pregame;

    EXPECT_FALSE(driver.Continue());
    // The same dead end is reported in two ways: Continue returns false, while RunSeason throws.
    EXPECT_THROW(driver.RunSeason(), std::runtime_error);
    EXPECT_EQ(league.fm.state, State::offSeason);
}

}  // namespace
