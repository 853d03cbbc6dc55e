/*
 * Looks a ball state's name up in a table that must keep the enum's order; outside it, "?" comes
 * back.
 */
#include "field/ball/ball_state.h"

#include <array>

namespace pennantry {

std::string_view BallStateName(BallState state)
{
    static constexpr std::array<std::string_view, kBallStateCount> kNames = {
        "Held", "Caught", "Thrown", "InAir", "OnGround", "AtRest", "Overthrown"};
    const auto i = static_cast<size_t>(state);
    return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace pennantry
