/*
 * Copies teams' season records into standings rows, nested by division and league, and offers
 * helpers for games behind and ordering by wins. The readers keep the order in which the league
 * and division lists stand, so any sorting has to happen before they run.
 */
#include "league/views/standings_view.h"

#include <algorithm>

#include "league/core/pennantry.h"
#include "league/views/view_text.h"

namespace pennantry {

StandingsRow ReadStandingsRow(const Team& team)
{
    return {.team = &team,
            .code = ShownCode(&team),
            .location = team.location,
            .wins = team.wins,
            .losses = team.losses,
            .runsScored = team.runs_scored,
            .runsAllowed = team.runs_allowed,
            .runDifferential = team.run_differential};
}

DivisionStandings ReadDivisionStandings(const Division& division)
{
    DivisionStandings out{&division, division.division_name, {}};
    out.rows.reserve(division.teams.size());
    // The first row is simply the division's first team; no leader is worked out here.
    for (const Team* team : division.teams) {
        out.rows.push_back(ReadStandingsRow(*team));
    }
    return out;
}

LeagueStandings ReadLeagueStandings(const League& league)
{
    LeagueStandings out{&league, league.league_name, {}};
    for (const Division* division : league.divisions) {
        out.divisions.push_back(ReadDivisionStandings(*division));
    }
    return out;
}

std::vector<LeagueStandings> ReadStandings(const Pennantry& pny)
{
    return {ReadLeagueStandings(pny.EVR), ReadLeagueStandings(pny.WVR)};
}

std::string GamesBehindText(const StandingsRow& leader, const StandingsRow& row)
{
    // Counted in half games to stay in whole numbers: a leader at 50-30 and a row at 47-32 give 3
    // + 2 = 5 halves, so "2.5".
    const int halves = (leader.wins - row.wins) + (row.losses - leader.losses);
    // The leader itself, and a row level with or ahead of it, has no gap to show.
    if (halves <= 0) {
        return "-";
    }
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

void SortByWins(std::vector<Team*>& teams)
{
    // The sort is stable and looks at wins alone, so teams with equal wins keep their earlier
    // order whatever their losses.
    std::stable_sort(teams.begin(), teams.end(), [](const Team* a, const Team* b) { return a->wins > b->wins; });
}

}  // namespace pennantry
