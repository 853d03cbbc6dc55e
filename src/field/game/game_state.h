#pragma once

#include <string_view>

#include "league/game/played_game_hooks.h"

namespace pennantry {

// The played game's states, numbered from 0 in this order (saved nowhere, but
// the order is the game's own and tests read it).
enum class GameState {
    PreGame,
    TopInning,
    BottomInning,
    NewInning,
    Sim,
    EndSim,
    PrePitch,
    MidPitch,
    PostPitch,
    Steal,
    InPlay,
    EndPlay,
    EndAtBat,
    NewAtBat,
    Safe,
    Out,
    EndInning,
    Strikeout,
    DoublePlay,
    Homerun,
    Foul,
    Derby,
    EndDerby,
    EndGame,
};
inline constexpr int kGameStateCount = 24;

// The state's name as the debug lines and the event log spell it ("PrePitch").
std::string_view GameStateName(GameState state);

// The half-inning (`Inn::top`, `Inn::bottom`) is the league record's own
// (league/game/played_game_hooks.h): the record and the field share it.
inline std::string_view HalfName(Inn half) { return half == Inn::top ? "top" : "bottom"; }

}  // namespace pennantry
