#pragma once

namespace pennantry {

class Player;

// What a year older means for a player's place on his team.
enum class AgingOutcome {
    stays,
    // He turned 36: listed to retire; his contract is left as it was.
    retires,
    // His contract ran out at 35 or younger: listed as a pending free agent.
    contractEnds,
};

// The offseason's ageing of one player: a year older, a contract year used,
// and from 33 one to three rating points lost (named draws "aging.declines"
// and "aging.rating" of the rules stream). A player older than 36 (an edited
// one) never retires.
AgingOutcome AgePlayer(Player& p);

// Lowers one rating of the player's group by one: `picked` 0 to 2 is stamina,
// velo or control for a pitcher, hit, power or speed for anyone else. When
// that rating is already 0 the next one above 0 in the order stamina, velo,
// control, movement (hit, power, speed, defense) loses the point instead,
// wrapping round; when all four are 0 nothing is lowered. The value grade is
// not recomputed.
void DeclineRating(Player& p, int picked);

}  // namespace pennantry
