#pragma once

namespace pennantry {

class Player;

// Experience and regression rules that nothing in the franchise calls yet.
class PlayerProgression {
public:
    // Raises `level` by 1 and `level_up_xp` by 10 x the old level when
    // xp_gain + current_xp exceeds level_up_xp; the points are not added.
    static void AssignXP(Player& p, int xp_gain);
    // Lowers one uniformly drawn rating of the player's group by 1, never below 1
    // (velo, control, movement for a pitcher; hit, power, speed, defense else).
    static void RegressPlayer(Player& p);
};

}  // namespace pennantry
