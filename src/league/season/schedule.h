#pragma once

#include <array>
#include <string>
#include <vector>

namespace pennantry {

class Division;
class League;
class Team;

// The regular season of both leagues day by day, and the user team's own games.
//
// A fixed rotation over the divisions of each league, with no random draws:
// every team plays one game a day, always against a team of its own league,
// on each of the 20 days. Built at a new franchise and at each rollover; the
// franchise day counter indexes it.
class Schedule {
public:
    // A game: the home team at home_index, the away team at away_index.
    using Game = std::array<Team*, 2>;
    using GameDay = std::vector<Game>;

    static constexpr int home_index = 0;
    static constexpr int away_index = 1;
    static constexpr int kDays = 20;

    /* building */
    // Both leagues' 20 days, then the user's games. Each league must hold four
    // divisions of four teams (std::invalid_argument naming the league if not).
    void BuildSchedule(const League& EVQ, const League& WVQ);
    // One day of divisional games (gameday 1 to 3; any other gives an empty day).
    static GameDay CreateDivisionalMatchups(const League& league, int gameday);
    // One day of 8 games: d1_1 against d1_2, then d2_1 against d2_2 (gameday
    // 1 to 4; any other gives an empty day).
    static GameDay CreateInterdivisionalMatchups(int gameday, const Division& d1_1, const Division& d1_2,
                                                 const Division& d2_1, const Division& d2_2);

    /* the user's games */
    // Rebuilds `User_Schedule` from the user league's list, day by day: it is
    // emptied first, so reading it again never doubles it. The first league
    // when it is the user's, else the second.
    void PopulateUserSchedule(const League& EVQ, const League& WVQ);

    /* loading */
    // One league's days as the text save holds them (league/save).
    static std::string GetSaveString(const std::vector<GameDay>& schedule);
    // Empties the three lists before the save reader fills the league lists.
    void InitForLoad();

    // The first league's season; element 0 is the first day.
    std::vector<GameDay> EVQ_Schedule;
    std::vector<GameDay> WVQ_Schedule;
    // The user team's games in day order.
    std::vector<Game> User_Schedule;
};

}  // namespace pennantry
