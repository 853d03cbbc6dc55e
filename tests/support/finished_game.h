#pragma once

#include "support/franchise_test_league.h"

namespace pennantry::franchise_test {

// The user team's game of the day as a finished record, played on the field
// unless `simulated`, every line empty but those the test sets. Returns the opponent.
Team* FinishGame(FranchiseTestLeague& league, int userRuns, int opponentRuns, bool simulated = false);

// The user team in the bracket, in its quarter-final or, with `final`,
// moved straight to the final against the other league's top seed.
void EnterPostSeason(FranchiseTestLeague& league, bool final);

// A league in mid-season: the first `days` days played as the season driver plays them.
void PlayDays(FranchiseTestLeague& league, int days);

// Every rating of the four that `p`'s cards show (a batter's or a pitcher's) at its potential.
void RatingsAtPotential(Player& p);

}  // namespace pennantry::franchise_test
