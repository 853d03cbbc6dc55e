/*
 * Turns the season's award winners into display rows, each joined to the team whose roster holds
 * the winner. The rows follow a fixed table of league and award pairs, so their order never
 * depends on the data.
 */
#include "league/views/awards_view.h"

#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "league/season/awards_manager.h"
#include "league/views/view_text.h"

namespace pennantry {

const Team* RosterTeamOf(const Pennantry& pny, const Player* p)
{
    if (p == nullptr) {
        return nullptr;
    }
    // Searches the rosters in turn and stops at the first that holds the player.
    for (const Team* team : pny.teams) {
        if (Contains(team->players, p)) {
            return team;
        }
    }
    return nullptr;
}

std::vector<AwardRow> ReadAwards(const Pennantry& pny, const AwardsManager& awards)
{
    // Built on each call because its winners are references into `awards`.
    const struct {
        const char* league;
        const char* award;
        const PlayerPtr& winner;
    } kinds[] = {
        {"EVR", "ROTY", awards.EVR_Rookie}, {"EVR", "HOTY", awards.EVR_Hitter}, {"EVR", "POTY", awards.EVR_Pitcher},
        {"EVR", "MVP", awards.EVR_MVP},     {"WVR", "ROTY", awards.WVR_Rookie}, {"WVR", "HOTY", awards.WVR_Hitter},
        {"WVR", "POTY", awards.WVR_Pitcher}, {"WVR", "MVP", awards.WVR_MVP},
    };
    std::vector<AwardRow> rows;
    for (const auto& kind : kinds) {
        const Player* winner = kind.winner.get();
        const Team* team = RosterTeamOf(pny, winner);
        // An award without a winner still gets its row, with null winner and team, so callers can
        // count on eight rows.
        rows.push_back({kind.league, kind.award, winner, team, FullName(winner), ShownCode(team)});
    }
    return rows;
}

}  // namespace pennantry
