#pragma once

#include <optional>

namespace pennantry {

class Pennantry;
class Team;

// The user team's game of the current franchise day.
struct TodaysGame {
    Team* home = nullptr;
    Team* away = nullptr;
    Team* opponent = nullptr;
    bool userAtHome = false;
};

// In the regular season the user's schedule on the current day; in the
// post-season the user team's bracket pairing of the current round (its first
// entry at home), since the schedule ends with the regular season. None in
// any other state, on a day the schedule does not reach, or when the user
// team is not in the pairing the day offers (out of the bracket).
std::optional<TodaysGame> TodaysUserGame(const Pennantry& pny);

// The pre-game's set-up: the day's two teams into the game record and the
// quick simulator, home and away, so that Play and Simulate both use them.
void SetUpUserGame(Pennantry& pny, const TodaysGame& game);

}  // namespace pennantry
