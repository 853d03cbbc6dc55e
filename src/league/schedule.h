#pragma once

#include <array>
#include <vector>

namespace pennantry {

class Team;

// The regular season of both leagues day by day, and the user team's own games.
class Schedule {
public:
    // A game: the home team at home_index, the away team at away_index.
    using Game = std::array<Team*, 2>;
    using GameDay = std::vector<Game>;

    static constexpr int home_index = 0;
    static constexpr int away_index = 1;

    // The first league's season; element 0 is the first day.
    std::vector<GameDay> EVQ_Schedule;
    std::vector<GameDay> WVQ_Schedule;
    // The user team's games in day order.
    std::vector<Game> User_Schedule;
};

}  // namespace pennantry
