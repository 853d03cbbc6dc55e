/*
 * Gives each category its full head count and compares a team's current holding with it.
 */
#include "league/team/roster_categories.h"

#include <algorithm>

#include "league/player/player.h"
#include "league/team/team.h"

namespace pennantry {

int CategoryFullSize(positionCategory cat)
{
    switch (cat) {
    case positionCategory::MIF:
        return 2;
    case positionCategory::C:
        return 1;
    default:
        return 3;
    }
}

bool NeedToCutPlayer(const Team& team, positionCategory cat)
{
    // Null roster entries are skipped before `posCat` is read, so they count toward no category.
    const auto held = std::count_if(team.players.begin(), team.players.end(),
                                    [cat](const PlayerPtr& p) { return p != nullptr && p->posCat == cat; });
    return held == CategoryFullSize(cat);
}

}  // namespace pennantry
