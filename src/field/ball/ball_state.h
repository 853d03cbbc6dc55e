#pragma once

#include <string_view>

namespace pennantry {

// The ball's states, numbered from 0 in this order.
enum class BallState { Held, Caught, Thrown, InAir, OnGround, AtRest, Overthrown };
inline constexpr int kBallStateCount = 7;

// The state's name as the event log spells it ("OnGround").
std::string_view BallStateName(BallState state);

}  // namespace pennantry
