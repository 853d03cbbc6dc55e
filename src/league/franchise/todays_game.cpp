/*
 * Finds the user team's game for the current day and hands its two teams to the code that plays
 * it. TodaysUserGame takes the pair from the schedule or the bracket, depending on the state, and
 * GameOf turns it into a TodaysGame or none. SetUpUserGame then copies home and away into both the
 * simulator and the matchup, which have to agree.
 */
#include "league/franchise/todays_game.h"

#include "league/core/pennantry.h"
#include "league/game/simulate_game.h"

namespace pennantry {

namespace {

std::optional<TodaysGame> GameOf(const Team* user, Team* home, Team* away)
{
    if (user == nullptr || home == nullptr || away == nullptr || (home != user && away != user)) {
        return std::nullopt;
    }
    return TodaysGame{.home = home, .away = away, .opponent = home == user ? away : home, .userAtHome = home == user};
}

}  // namespace

std::optional<TodaysGame> TodaysUserGame(const Pennantry& pny)
{
    const auto& fm = pny.franchiseManager;
    switch (fm.state) {
    case FranchiseManager::FranchiseState::regularSeason: {
        const auto& games = pny.schedule.User_Schedule;
        // currentDay is a zero-based index: with 20 games, day 19 is the last and day 20 has none.
        if (fm.currentDay < 0 || fm.currentDay >= static_cast<int>(games.size())) {
            return std::nullopt;
        }
        const auto& game = games[static_cast<size_t>(fm.currentDay)];
        return GameOf(pny.userTeam, game[Schedule::home_index], game[Schedule::away_index]);
    }
    case FranchiseManager::FranchiseState::postSeason: {
        const auto pairing = pny.playoffs.GetCurrentGameOpponent(pny.userTeam);
        // The size is tested first, so the two index reads stay in range.
        if (pairing.size() != 2 || pairing[0] == nullptr || pairing[1] == nullptr) {
            return std::nullopt;
        }
        return GameOf(pny.userTeam, pairing[0]->team, pairing[1]->team);
    }
    default:
        return std::nullopt;
    }
}

void SetUpUserGame(Pennantry& pny, const TodaysGame& game)
{
    SimulateGame& simulator = pny.Simulator();
    simulator.home = game.home;
    simulator.away = game.away;
    pny.matchup.homeTeam = game.home;
    pny.matchup.awayTeam = game.away;
}

}  // namespace pennantry
