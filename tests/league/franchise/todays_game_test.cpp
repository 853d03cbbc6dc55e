/*
 * Checks how TodaysUserGame finds the user team's game from the franchise state. In the regular
 * season it reads the schedule entry of the current day, in the post-season the bracket's pairing,
 * and in the other states it returns an empty optional. The tests edit the league's schedule,
 * bracket and state directly, then compare home, away and opponent with the source they came from.
 */
#include "league/franchise/todays_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

using franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;

TEST(TodaysGame, TheRegularSeasonReadsTheUsersScheduleOfTheDay)
{
    FranchiseTestLeague league;
    league.Start();
    Team* user = league.pny.userTeam;
    auto& days = league.pny.schedule.User_Schedule;
    ASSERT_GE(days.size(), 20u);
    // The first, a middle and the last day of a 20-game schedule.
    for (const int day : {0, 7, 19}) {
        league.fm.currentDay = day;
        const auto& pair = days[static_cast<size_t>(day)];
        const auto game = TodaysUserGame(league.pny);
        ASSERT_TRUE(game.has_value()) << "day " << day;
        EXPECT_EQ(game->home, pair[Schedule::home_index]);
        EXPECT_EQ(game->away, pair[Schedule::away_index]);
        EXPECT_EQ(game->userAtHome, pair[Schedule::home_index] == user);
        EXPECT_EQ(game->opponent, game->userAtHome ? game->away : game->home);
    }
    // The user listed second: the opponent is the home side.
    Team* other = days[0][0] == user ? days[0][1] : days[0][0];
    // The schedule is held by reference, so this changes the league's own entry and the next call
    // reads it.
    days[0] = {other, user};
    league.fm.currentDay = 0;
    const auto second = TodaysUserGame(league.pny);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->home, other);
    EXPECT_EQ(second->opponent, other);
    EXPECT_FALSE(second->userAtHome);

    // The first index past the end: the answer must be an empty optional, not a read outside the
    // list.
    league.fm.currentDay = static_cast<int>(days.size());
    EXPECT_FALSE(TodaysUserGame(league.pny).has_value()) << "past the schedule's end";
}

TEST(TodaysGame, ThePostSeasonReadsTheBracketPairingAndOtherStatesHaveNoGame)
{
    FranchiseTestLeague league;
    league.Start();
    Team* user = league.pny.userTeam;
    // The lead has to be in place before the state change below, so that the user team is in the
    // bracket.
    user->wins += 100;
    league.fm.currentDay = 20;
    league.fm.UpdateFranchiseState(State::postSeason);
    ASSERT_EQ(league.fm.state, State::postSeason);

    const auto pairing = league.pny.playoffs.GetCurrentGameOpponent(user);
    const auto game = TodaysUserGame(league.pny);
    ASSERT_TRUE(game.has_value()) << "day 20 is past the schedule, the bracket has the game";
    EXPECT_EQ(game->home, pairing[0]->team);
    EXPECT_EQ(game->away, pairing[1]->team);
    EXPECT_EQ(game->opponent, pairing[0]->team == user ? pairing[1]->team : pairing[0]->team);

    // A final without the user team offers him no game.
    auto& bracket = league.pny.playoffs;
    const auto& lists = {bracket.EVRQuarterFinals, bracket.WVRQuarterFinals};
    for (const auto& list : lists) {
        // The quarter-final list without the user team supplies both finalists, which keeps him
        // out of the final whatever league he is in.
        if (std::none_of(list.begin(), list.end(), [user](const auto& e) { return e->team == user; })) {
            bracket.finals = {list[0], list[1]};
        }
    }
    bracket.round = Round::finals;
    EXPECT_FALSE(TodaysUserGame(league.pny).has_value());

    for (const State s : {State::offSeason, State::draft, State::rosterFill}) {
        // Assigned directly, so the lookup is tested on the state alone, without playing the
        // season that leads there.
        league.fm.state = s;
        EXPECT_FALSE(TodaysUserGame(league.pny).has_value()) << FranchiseManager::StateName(s);
    }
}

}  // namespace
}  // namespace pennantry
