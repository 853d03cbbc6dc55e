/*
 * Resets or rolls over the manager's career counters and the current season's result lines; the
 * two names change only through SetName.
 */
#include "league/season/general_manager.h"

#include <utility>

#include "league/core/league_limits.h"
namespace pennantry {

void GeneralManager::Init()
{
    wins = 0;
    losses = 0;
    championships = 0;
    playoffs = 0;
    runDif = 0;
    gamesPlayed = 0;
    simmedGames = 0;
    seasons = 1;
    RS = 0;
    RA = 0;
    hits = 0;
    walks = 0;
    homers = 0;
    atbats = 0;
    sb = 0;
    doubles = 0;
    triples = 0;
    bb = 0;
    gameResults.clear();
}

void GeneralManager::NewSeason()
{
    AddToCareer(seasons);
    // The career totals carry over; only the list of one season's games starts empty.
    gameResults.clear();
}

void GeneralManager::SetName(std::string fn, std::string ln)
{
    fname = std::move(fn);
    lname = std::move(ln);
}

}  // namespace pennantry
