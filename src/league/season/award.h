#pragma once

namespace pennantry {

// Award kinds, in this order: rookie, hitter, pitcher, most valuable.
enum class AwardType { ROTY, HOTY, POTY, MVP };

// An award won by a player; kept in the winner's `myAwards`, which only grows.
struct Award {
    explicit Award(AwardType type_in) : type(type_in) {}

    AwardType type;
};

}  // namespace pennantry
