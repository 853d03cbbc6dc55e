#pragma once

#include <cstddef>

namespace pennantry {

class Player;
class Team;

// The user's three rearrangements of a team that leave its roster as it is:
// two batting places, a starter and a reliever, two fielders of one position
// group. Each leaves the team as a reload of its save would build it, so an
// edit that was saved looks the same after the league is loaded again.

// Exchanges the players at batting places `i` and `j`; each moved player's
// `battingOrder` becomes his new place (a place may be empty). Positions in
// the field stay. False, changing nothing, when a place is outside the lineup.
bool SwapLineupPlaces(Team& team, size_t i, size_t j);

// Whether the two pitchers' roles can be exchanged: one "SP", one "RP".
bool CanExchangePitcherRoles(const Player& a, const Player& b);
// The starter becomes "RP" and the reliever "SP"; then the team's pitcher
// lists are rebuilt from the roster. Two of the same role: nothing changes
// and it returns false.
bool ExchangePitcherRoles(Team& team, Player& a, Player& b);

// Whether two fielders may exchange positions: both in one group of outfield
// (LF, CF, RF), middle infield (SS, 2B) or corner infield and DH (1B, 3B,
// DH). The catcher is alone in his group and exchanges with nobody.
bool CanSwapFieldingPositions(const Player& a, const Player& b);
// The two exchange their position texts, when they may; false otherwise.
bool SwapFieldingPositions(Player& a, Player& b);

}  // namespace pennantry
