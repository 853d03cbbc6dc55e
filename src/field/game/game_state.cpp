/*
 * Names a game state from a table indexed by the enum's value, so the table must keep the enum's
 * order.
 */
#include "field/game/game_state.h"

#include <array>

namespace pennantry {

std::string_view GameStateName(GameState state)
{
    static constexpr std::array<std::string_view, kGameStateCount> kNames = {
        "PreGame", "TopInning", "BottomInning", "NewInning", "Sim",        "EndSim",    "PrePitch", "MidPitch",
        "PostPitch", "Steal",   "InPlay",       "EndPlay",   "EndAtBat",   "NewAtBat",  "Safe",     "Out",
        "EndInning", "Strikeout", "DoublePlay", "Homerun",   "Foul",       "Derby",     "EndDerby", "EndGame"};
    const auto index = static_cast<size_t>(state);
    // A value outside the enum, such as 24, gives "?" and does not read past the table.
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace pennantry
