/*
 * Assembles the preview of the user team's game of the day, with each side's ranking places and
 * probable starter. Today's game is looked up first, and without one nothing else is read. Places
 * are found as an index in a sorted team list and then turned into text.
 */
#include "league/views/matchup_preview_view.h"

#include <algorithm>

#include "league/core/pennantry.h"
#include "league/franchise/todays_game.h"
#include "league/game/matchup.h"

namespace pennantry {

namespace {

MatchupPreviewSide Side(const Pennantry& pny, const Team& team)
{
    // Depends on the franchise's current day, so the same team can show another starter on another
    // day.
    const PlayerPtr starter = StarterForDay(team, pny.franchiseManager.currentDay);
    return {.team = &team,
            .name = team.location,
            .offenseRank = RankText(RankIndex(pny.teamsSortedByOffense, &team)),
            .defenseRank = RankText(RankIndex(pny.teamsSortedByDefense, &team)),
            .pitchingRank = RankText(RankIndex(pny.teamsSortedByPitching, &team)),
            .starter = starter != nullptr ? starter->lname : std::string()};
}

}  // namespace

std::optional<MatchupPreview> ReadMatchupPreview(const Pennantry& pny)
{
    const std::optional<TodaysGame> game = TodaysUserGame(pny);
    if (!game) {
        return std::nullopt;
    }
    // Past the check above, the user team and the opponent are both dereferenced and must not be
    // null.
    return MatchupPreview{.user = Side(pny, *pny.userTeam), .opponent = Side(pny, *game->opponent)};
}

std::string RankText(int index)
{
    if (index < 0) {
        return "-";
    }
    const char* suffix = index == 0 ? "st" : index == 1 ? "nd" : index == 2 ? "rd" : "th";
    return std::to_string(index + 1) + suffix;
}

int RankIndex(const std::vector<Team*>& ranking, const Team* team)
{
    // Compares pointers, so the team must be the very object the ranking lists.
    const auto it = std::find(ranking.begin(), ranking.end(), team);
    return it != ranking.end() ? static_cast<int>(it - ranking.begin()) : -1;
}

}  // namespace pennantry
