/*
 * Builds a box score from a matchup's innings, team rosters and per-player lines. Both sides go
 * through the same steps, with the pitchers handed in by the caller because their order of
 * appearance matters. Afterwards the innings of the two sides are compared to tell whether a derby
 * settled the game.
 */
#include "league/views/box_score_view.h"

#include "league/game/matchup.h"
#include "league/team/team.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {

// `field` picks the column to add up, so one loop serves runs, hits and errors; no innings give 0.
int Total(const std::vector<Inning>& rows, int Inning::*field)
{
    int n = 0;
    for (const Inning& row : rows) {
        n += row.*field;
    }
    return n;
}

// The players of `list` that have a line in the game, in the list's order.
std::vector<GameLineRow> Lines(const Matchup& m, const std::vector<PlayerPtr>& list)
{
    std::vector<GameLineRow> rows;
    for (const PlayerPtr& p : list) {
        // A null line means the player has none in this game, so he gets no row.
        if (const PlayerGameStats* line = m.GetPlayerGameStats(p.get())) {
            rows.push_back({p.get(), p->position, FullName(p.get()), *line});
        }
    }
    return rows;
}

// `runs` comes from the matchup's score rather than from the innings, since a derby's run would be
// lost in an inning sum.
BoxScoreSide Side(const Matchup& m, const Team& team, const std::vector<Inning>& innings, int runs,
                  const std::vector<PlayerPtr>& pitchers)
{
    return {.team = &team,
            .code = ShownCode(&team),
            .location = team.location,
            .innings = innings,
            .runs = runs,
            .hits = Total(innings, &Inning::hits),
            .errors = Total(innings, &Inning::errors),
            .batting = Lines(m, team.hitters),
            .pitching = Lines(m, pitchers)};
}

}  // namespace

BoxScore ReadBoxScore(const Matchup& m, const std::vector<PlayerPtr>& homePitchers,
                      const std::vector<PlayerPtr>& awayPitchers)
{
    // Both team pointers are dereferenced here, so the matchup must have its two teams set.
    BoxScore box{.away = Side(m, *m.awayTeam, m.awayInnings, m.awayRuns, awayPitchers),
                 .home = Side(m, *m.homeTeam, m.homeInnings, m.homeRuns, homePitchers)};
    // Only the derby can leave the innings level: its run is in none of them.
    box.derby = Total(m.homeInnings, &Inning::runs) == Total(m.awayInnings, &Inning::runs);
    box.derbyAwayRuns = m.derbyAwayRuns;
    box.derbyHomeRuns = m.derbyHomeRuns;
    return box;
}

}  // namespace pennantry
