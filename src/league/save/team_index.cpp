/*
 * Maps each team's ogLocCode to its Team once, at construction; the keys are copies, so later
 * changes to the list or the teams do not alter lookups.
 */
#include "league/save/team_index.h"

#include "league/team/team.h"

namespace pennantry::save {

TeamIndex::TeamIndex(const std::vector<Team*>& teams)
{
    for (Team* team : teams) {
        // A repeated code keeps its first team, so size() counts distinct codes.
        byCode_.emplace(team->ogLocCode, team);
    }
}

Team* TeamIndex::Find(std::string_view code) const
{
    const auto it = byCode_.find(code);
    return it == byCode_.end() ? nullptr : it->second;
}

Team& TeamIndex::Require(std::string_view code, const PlaceRef& place, const char* field) const
{
    Team* team = Find(code);
    if (team == nullptr) {
        throw SaveFormatError(place.Place(field), "unknown team code '" + std::string(code.substr(0, 40)) + "'");
    }
    return *team;
}

}  // namespace pennantry::save
