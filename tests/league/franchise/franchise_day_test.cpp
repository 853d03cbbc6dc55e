/*
 * Moves a league through its calendar with AdvanceDay() and checks what one step does to games,
 * injuries, the owner's support, the day counter, the deadline flag and the save. SeasonDriver
 * plays the user's games where a test needs a finished season; the other tests step without it,
 * which leaves the user's own game of the day unplayed. Tests of the season's end stop just before
 * the last step, settle the division, and only then start listening and clear the saves log, so
 * that what they count belongs to that one step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/franchise_test_league.h"
#include "league/franchise/season_driver.h"

namespace {

using pennantry::FranchiseManager;
using pennantry::SeasonDriver;
using pennantry::Team;
using pennantry::TeamOwnerSupport;
using pennantry::franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

int GamesPlayed(const Team& t) { return t.wins + t.losses; }

// Plays the user's games and day steps up to (not including) the last day's step.
void PlayToTheLastDay(FranchiseTestLeague& league, SeasonDriver& driver)
{
    // Days count from 0, so 19 is the twentieth and last day of the regular season.
    while (league.fm.currentDay < 19) {
        driver.Continue();
    }
    // Plays the last game without the day step, because that step ends the season and is what the
    // callers want to examine.
    driver.PlayUserGame();
}

// Makes the user team its division's winner, or one of its rivals the winner.
void DecideUserDivision(FranchiseTestLeague& league, bool userWins)
{
    for (Team* t : league.pny.userTeam->division->teams) {
        // The comparison selects the user team when userWins is true and every one of its rivals
        // when it is false. A lead of 100 wins is more than a season of 20 games can make up.
        if ((t == league.pny.userTeam) == userWins) {
            t->wins += 100;
        }
    }
}

TEST(FranchiseDay, TheDayStepPlaysEveryOtherGameOfTheDayAndSaves)
{
    FranchiseTestLeague league;
    league.Start();
    league.saves.Clear();
    // This pairing names the two teams the step has to pass over: their game is the user's to
    // play, so both stay at 0 games while the others reach 1.
    const auto& game = league.pny.schedule.User_Schedule[0];

    league.fm.AdvanceDay();

    for (const Team* t : league.pny.teams) {
        const bool userGame = t == game[0] || t == game[1];
        EXPECT_EQ(GamesPlayed(*t), userGame ? 0 : 1) << t->location_code;
    }
    EXPECT_EQ(league.fm.currentDay, 1);
    EXPECT_EQ(league.fm.substate, SubState::pregame);
    EXPECT_EQ(league.saves.calls, std::vector<std::string>{"SaveGame"});
}

TEST(FranchiseDay, TheTradeDeadlineFlagIsSetOnDayTwelveAndStaysSet)
{
    FranchiseTestLeague league;
    league.Start();
    // Ends at 19 because the twentieth step would leave the regular season.
    for (int day = 1; day <= 19; ++day) {
        league.fm.AdvanceDay();
        EXPECT_EQ(league.fm.currentDay, day);
        // The flag is still false after step 11, turns true with step 12 and is not taken back by
        // the later steps.
        EXPECT_EQ(league.fm.tradeDeadline, day >= 12) << "after day step " << day;
    }
    EXPECT_EQ(league.fm.state, State::regularSeason);
}

TEST(FranchiseDay, EachRegularSeasonDayCountsTowardsTheNextPayrollRequest)
{
    FranchiseTestLeague league;
    league.Start();
    auto& owner = *league.pny.owner();
    owner.support = 1000;  // a request that rolls is granted
    ASSERT_TRUE(owner.RequestPayrollIncrease());
    // The granted request sets the count back to 0, and the waiting time runs from there.
    ASSERT_EQ(owner.daysSinceLastPayrollRequest, 0);

    for (int day = 1; day <= 10; ++day) {
        league.fm.AdvanceDay();
        EXPECT_EQ(owner.daysSinceLastPayrollRequest, day);
        // A refused request must not restart the count, or it would fall behind day in the next
        // round.
        EXPECT_FALSE(owner.RequestPayrollIncrease()) << "a request " << day << " days after the last";
    }
    league.fm.AdvanceDay();
    // The day steps have moved the support since the first request, so it is raised again and the
    // wait alone decides: ten days are too few, eleven are enough.
    owner.support = 1000;
    EXPECT_TRUE(owner.RequestPayrollIncrease()) << "eleven days after the last request";
}

TEST(FranchiseDay, TheDayStepHealsTheUserTeamsInjuriesByOneGameAndNoOtherTeams)
{
    FranchiseTestLeague league;
    league.Start();
    Team& user = *league.pny.userTeam;
    Team& other = *league.pny.teams.back();
    ASSERT_NE(&other, &user);
    // An injury is recorded in three places, the flag, the games left and the team's injured list,
    // and the player stays in team.players. Setting them together gives the day step a consistent
    // state to work on.
    auto sideline = [](Team& team, size_t index, int games) {
        const pennantry::PlayerPtr p = team.players.at(index);
        p->is_injured = true;
        p->games_injured = games;
        team.injuredPlayers.push_back(p);
        return p;
    };
    const auto back = sideline(user, 0, 1);
    const auto out = sideline(user, 1, 3);
    // Has one game left just like back, so a difference between the two can come from nothing but
    // the team.
    const auto cpu = sideline(other, 0, 1);

    league.fm.AdvanceDay();

    EXPECT_FALSE(back->is_injured);
    EXPECT_EQ(back->games_injured, 0);
    EXPECT_TRUE(out->is_injured);
    EXPECT_EQ(out->games_injured, 2);
    // The player whose count reached 0 has left the list; the one with games left stays on it.
    EXPECT_EQ(user.injuredPlayers, std::vector<pennantry::PlayerPtr>{out});
    EXPECT_TRUE(cpu->is_injured);
    EXPECT_EQ(cpu->games_injured, 1);
    EXPECT_EQ(other.injuredPlayers, std::vector<pennantry::PlayerPtr>{cpu});

    league.fm.AdvanceDay();
    EXPECT_EQ(out->games_injured, 1);
}

TEST(FranchiseDay, EachDayStepMovesTheOwnersSupportByTheDaysMood)
{
    // The user team has played no game in these steps, so its record (and the
    // mood) stays; the facilities and prices set the mood's band.
    const struct {
        int level;  // every facility and every price
        int mood;
        int dailyChange;
    } cases[] = {{1, 13, -25}, {5, 48, 15}, {10, 92, 50}};
    // A new league for each case keeps one case's support and games out of the next. At level 1
    // the mood is 13 and each step costs 25, so the support goes 500, 475, 450; at level 10 the
    // mood is 92 and it goes 500, 550, 600.
    for (const auto& c : cases) {
        FranchiseTestLeague league;
        league.Start();
        Team& user = *league.pny.userTeam;
        user.morale.practice_facilities = user.morale.locker_facilities = c.level;
        user.morale.stadium_facilities = user.morale.rehab_facilities = c.level;
        user.fanbase.ticketPrices = user.fanbase.sodaPrices = c.level;
        user.fanbase.hotdogPrices = user.fanbase.beerPrices = c.level;
        TeamOwnerSupport& owner = user.owner;
        owner.support = 500;
        // Taken before the first step, to show afterwards that two steps moved no CPU owner's
        // support.
        std::vector<int> cpuSupport;
        for (const Team* t : league.pny.teams) {
            cpuSupport.push_back(t->owner.support);
        }

        league.fm.AdvanceDay();
        EXPECT_EQ(owner.morale, c.mood) << c.level;
        EXPECT_EQ(owner.support, 500 + c.dailyChange) << c.level;
        league.fm.AdvanceDay();
        EXPECT_EQ(owner.support, 500 + 2 * c.dailyChange) << c.level;

        for (size_t i = 0; i < league.pny.teams.size(); ++i) {
            if (league.pny.teams[i] != &user) {
                EXPECT_EQ(league.pny.teams[i]->owner.support, cpuSupport[i]) << league.pny.teams[i]->location_code;
            }
        }
    }
}

TEST(FranchiseDay, AfterDayTwentyTheBracketIsBuiltAndAUserTeamInItPlaysOn)
{
    FranchiseTestLeague league;
    league.Start();
    SeasonDriver driver(league.pny);
    PlayToTheLastDay(league, driver);
    // Has to come before the step, because the bracket is built from the standings inside it.
    DecideUserDivision(league, true);
    // Listening starts after the season has been played, so the list holds the state changes of
    // the last step alone.
    const auto& heard = league.Listen();
    league.saves.Clear();

    league.fm.AdvanceDay();

    EXPECT_EQ(league.fm.currentDay, 20);
    EXPECT_EQ(league.fm.state, State::postSeason);
    EXPECT_EQ(league.fm.substate, SubState::pregame);
    EXPECT_TRUE(league.fm.userMadePlayoffs());
    EXPECT_EQ(league.pny.playoffs.EVRQuarterFinals.size(), 4u);
    EXPECT_EQ(league.pny.playoffs.WVRQuarterFinals.size(), 4u);
    EXPECT_EQ(heard, std::vector<State>{State::postSeason});
    EXPECT_EQ(league.saves.Count("SaveGame"), 1);
    EXPECT_EQ(league.pny.GM.playoffs, 1);
}

TEST(FranchiseDay, AUserTeamThatMissesThePostSeasonIsInTheOffseasonHavingHeardItFirst)
{
    FranchiseTestLeague league;
    league.Start();
    SeasonDriver driver(league.pny);
    PlayToTheLastDay(league, driver);
    DecideUserDivision(league, false);
    // Read before the step, since the ageing of the offseason already takes place within it.
    const int ageBefore = league.pny.userTeam->players.front()->age;
    const auto& heard = league.Listen();
    league.saves.Clear();

    league.fm.AdvanceDay();

    EXPECT_FALSE(league.fm.userMadePlayoffs());
    EXPECT_EQ(league.fm.state, State::offSeason);
    EXPECT_EQ(league.fm.substate, SubState::championship);
    // The nested entry into the offseason is announced before the post-season.
    EXPECT_EQ(heard, (std::vector<State>{State::offSeason, State::postSeason}));
    // Missing the bracket leads to a second save in the same step, where a user team that
    // qualifies causes one.
    EXPECT_EQ(league.saves.Count("SaveGame"), 2);
    // There is a champion although the user played no post-season game: the whole bracket has been
    // played out within the step.
    ASSERT_NE(league.pny.playoffs.champion, nullptr);
    EXPECT_TRUE(league.pny.settings.tradesAllowed);
    EXPECT_EQ(league.pny.userTeam->players.front()->age, ageBefore + 1);
    EXPECT_EQ(league.pny.GM.playoffs, 0);
}

TEST(FranchiseDay, OutsideTheSeasonTheDayStepOnlySavesOrDoesNothing)
{
    struct Case {
        State state;
        SubState substate;
        int saves;
    };
    FranchiseTestLeague league;
    league.Start();
    // One league serves all the cases, so state, substate, day and saves log are set anew in each
    // round. The post-season and the offseason save once; the draft, the roster fill and the
    // tutorial do nothing.
    for (const Case c : {Case{State::postSeason, SubState::pregame, 1}, Case{State::offSeason, SubState::championship, 1},
                         Case{State::draft, SubState::draft, 0}, Case{State::rosterFill, SubState::draft, 0},
                         Case{State::tutorial, SubState::pregame, 0}}) {
        league.fm.state = c.state;
        league.fm.substate = c.substate;
        league.fm.currentDay = 20;
        league.saves.Clear();

        league.fm.AdvanceDay();

        const auto name = std::string(FranchiseManager::StateName(c.state));
        EXPECT_EQ(league.fm.state, c.state) << name;
        EXPECT_EQ(league.fm.substate, c.substate) << name;
        EXPECT_EQ(league.fm.currentDay, 20) << name;
        EXPECT_EQ(league.saves.Count("SaveGame"), c.saves) << name;
        // The total equals the number of full saves, so no other kind of store call was made
        // either.
        EXPECT_EQ(league.saves.calls.size(), static_cast<size_t>(c.saves)) << name;
    }
}

TEST(FranchiseDay, AScheduleShorterThanTheDayEndsTheStepBeforeAnyGame)
{
    FranchiseTestLeague league;
    league.Start();
    // Cuts a single schedule to days 0 to 2 while the league stands at day 5. The step has to find
    // the gap before it plays the first game, or some teams would have a result for a day that
    // never ended.
    league.pny.schedule.WVQ_Schedule.resize(3);
    league.fm.currentDay = 5;
    league.saves.Clear();

    EXPECT_THROW(league.fm.AdvanceDay(), std::out_of_range);

    for (const Team* t : league.pny.teams) {
        EXPECT_EQ(GamesPlayed(*t), 0) << t->location_code;
    }
    // After the exception the league is as it was: same day, no results, and no half-finished day
    // in the save.
    EXPECT_EQ(league.fm.currentDay, 5);
    EXPECT_TRUE(league.saves.calls.empty());
}

}  // namespace
