/*
 * Changes a player's level, experience threshold and ratings in place; the two rules are
 * independent and keep no state between calls.
 */
#include "league/player/player_progression.h"

#include <array>

#include "engine/core/random.h"
#include "league/core/league_limits.h"
#include "league/player/player.h"

namespace pennantry {

void PlayerProgression::AssignXP(Player& p, int xp_gain)
{
    // Reaching the threshold exactly is not enough: with 50 needed and 45 held, a gain of 5 does
    // nothing and 6 levels up, once per call however large the gain.
    if (xp_gain + p.current_xp > p.level_up_xp) {
        // Runs before the level changes, so the old level sets the step: at level 3, 50 becomes 80
        // if the cap allows.
        AddCapped(p.level_up_xp, 10LL * p.level, limits::kMaxLevelUpXp);
        AddToCareer(p.level);
    }
}

void PlayerProgression::RegressPlayer(Player& p)
{
    // "CL" is the old code for a reliever and still counts as a pitcher here.
    if (p.IsPitcher() || p.position == "CL") {
        const std::array<int*, 3> ratings = {&p.velo, &p.control, &p.movement};
        // The bounds must match the array's size. A draw that hits a rating already at 1 lowers
        // nothing and is not repeated.
        int& rating = *ratings[engine::RulesRandom().RangeInclusive(0, 2, "player.regress")];
        if (rating > 1) {
            --rating;
        }
        return;
    }
    const std::array<int*, 4> ratings = {&p.hit, &p.power, &p.speed, &p.defense};
    int& rating = *ratings[engine::RulesRandom().RangeInclusive(0, 3, "player.regress")];
    if (rating > 1) {
        --rating;
    }
}

}  // namespace pennantry
