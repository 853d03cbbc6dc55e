#include "league/team/lineup_edits.h"

#include <string>
#include <utility>

#include "league/team/team.h"

namespace pennantry {

namespace {

void SwapPositions(Player& a, Player& b)
{
    std::swap(a.position, b.position);
    // The category follows the position, as a load derives it.
    a.SetPosCat();
    b.SetPosCat();
}

// The fielding group of a position: 0 none (the catcher, a pitcher), 1
// outfield, 2 middle infield, 3 corner infield and DH. Read from the position
// text, which is what the save keeps.
int FieldingGroup(const std::string& position)
{
    if (position == "LF" || position == "CF" || position == "RF") {
        return 1;
    }
    if (position == "SS" || position == "2B") {
        return 2;
    }
    if (position == "1B" || position == "3B" || position == "DH") {
        return 3;
    }
    return 0;
}

}  // namespace

bool SwapLineupPlaces(Team& team, size_t i, size_t j)
{
    if (i >= team.lineup.size() || j >= team.lineup.size()) {
        return false;
    }
    std::swap(team.lineup[i], team.lineup[j]);
    for (const size_t place : {i, j}) {
        if (team.lineup[place]) {
            team.lineup[place]->battingOrder = static_cast<int>(place);
        }
    }
    return true;
}

bool CanExchangePitcherRoles(const Player& a, const Player& b)
{
    return (a.position == "SP" && b.position == "RP") || (a.position == "RP" && b.position == "SP");
}

bool ExchangePitcherRoles(Team& team, Player& a, Player& b)
{
    if (!CanExchangePitcherRoles(a, b)) {
        return false;
    }
    SwapPositions(a, b);
    // As a load rebuilds them: the rotation and the bullpen in roster order,
    // `pitchers` by grade.
    team.FindTeamPitchers();
    team.SetInitialRotation();
    return true;
}

bool CanSwapFieldingPositions(const Player& a, const Player& b)
{
    const int group = FieldingGroup(a.position);
    return &a != &b && group != 0 && group == FieldingGroup(b.position);
}

bool SwapFieldingPositions(Player& a, Player& b)
{
    if (!CanSwapFieldingPositions(a, b)) {
        return false;
    }
    SwapPositions(a, b);
    return true;
}

}  // namespace pennantry
