#pragma once

#include "league/player/player_enums.h"

namespace pennantry {

class Team;

// How many players of a category make it full on the 15-player roster:
// MIF 2, C 1, CIF, OF, SP and RP 3.
int CategoryFullSize(positionCategory cat);

// Whether signing or drafting a player of `cat` needs a cut first: the team
// holds exactly the category's full size (a larger count needs none either).
bool NeedToCutPlayer(const Team& team, positionCategory cat);

}  // namespace pennantry
