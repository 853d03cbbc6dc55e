/*
 * Brings a test league quickly into a state that play would reach slowly: a finished game, the
 * postseason, a later day or fully grown ratings. The functions change the given league in place
 * through its own matchup, bracket and season driver.
 */
#include "support/finished_game.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "league/franchise/season_driver.h"
#include "league/franchise/todays_game.h"
#include "league/views/player_card_view.h"

namespace pennantry::franchise_test {

namespace {

bool Contains(const std::vector<TournamentEntryPtr>& list, const TournamentEntryPtr& e)
{
    return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace

// Throws std::logic_error on a day without a game for the user team.
Team* FinishGame(FranchiseTestLeague& league, int userRuns, int opponentRuns, bool simulated)
{
    const std::optional<TodaysGame> game = TodaysUserGame(league.pny);
    if (!game) {
        throw std::logic_error("the user team has no game today");
    }
    Matchup& m = league.pny.matchup;
    m.homeTeam = game->home;
    m.awayTeam = game->away;
    m.Init(league.fm.currentDay);
    // Turns the user's view into home and away: 5 to 3 for a user playing away gives homeRuns 3
    // and awayRuns 5. The score is set before EndGame, which closes the record.
    m.homeRuns = game->userAtHome ? userRuns : opponentRuns;
    m.awayRuns = game->userAtHome ? opponentRuns : userRuns;
    m.cpuGame = simulated;
    m.EndGame();
    return game->opponent;
}

void EnterPostSeason(FranchiseTestLeague& league, bool final)
{
    Team* user = league.pny.userTeam;
    // The extra wins come before the change of state, so that the bracket is drawn with the user
    // team near the top.
    user->wins += 100;
    league.fm.UpdateFranchiseState(FranchiseManager::FranchiseState::postSeason);
    auto& bracket = league.pny.playoffs;
    if (final) {
        const auto pairing = bracket.GetCurrentGameOpponent(user);
        const auto& mine = pairing.at(0)->team == user ? pairing.at(0) : pairing.at(1);
        // The list of quarter-finalists that holds the user's entry tells its league; the opponent
        // is then the front of the other list.
        const bool first = Contains(bracket.EVRQuarterFinals, mine);
        const auto& other = (first ? bracket.WVRQuarterFinals : bracket.EVRQuarterFinals).front();
        // The EVR entry comes first whichever side is the user's.
        bracket.finals = {first ? mine : other, first ? other : mine};
        bracket.round = Round::finals;
    }
}

void PlayDays(FranchiseTestLeague& league, int days)
{
    SeasonDriver season(league.pny);
    for (int day = 0; day < days; ++day) {
        season.Continue();
    }
}

void RatingsAtPotential(Player& p)
{
    for (const CardRating& r : CardRatings(p)) {
        // Potential takes the value of the rating, not the reverse: 60 with potential 80 becomes
        // 60 and 60.
        p.*r.potential = p.*r.rating;
    }
}

}  // namespace pennantry::franchise_test
