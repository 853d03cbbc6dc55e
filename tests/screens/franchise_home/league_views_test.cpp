/*
 * Checks the two league lists on the franchise hub: the upcoming games with their opponents, and
 * the division standings with their sorting, games behind and division switch. The expected texts
 * are worked out from the league's own schedule and teams. Opening the hub changes that data,
 * because it sorts the division's team list in place, and the order of ties at a later opening
 * depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "league/views/view_text.h"
#include "screens/franchise_home/hub_fixture.h"

namespace pennantry {
namespace {

namespace hub = franchise_home;

class HubViews : public hub_test::HubTest {
protected:
    std::string Games(const std::string& label) { return driver.ReadText(std::string(hub::kGames) + "/" + label); }
    std::string Standing(int row, const char* column = "")
    {
        // Row 3 with column GB reads the label team3GB; without a column the label is team3, which
        // holds the team's code. Rows count from 1.
        return driver.ReadText(std::string(hub::kStandingsTable) + "/team" + std::to_string(row) + column);
    }
    Division& UserDivision() { return *pny.userTeam->division; }
};

TEST_F(HubViews, UpcomingRowsFollowTheDayAndKeepTheLastDaysInTheirRows)
{
    struct Case {
        int day;
        // The day label of rows 1 to 6; empty where the row keeps its text.
        std::vector<std::string> days;
    };
    // On day 14 the six rows show games 15 to 20. On day 15 games 17 to 20 stay in rows 3 to 6,
    // the day's own game 16 moves up to row 1, and row 2 is left empty. On day 19 only game 20
    // remains, in row 1.
    for (const Case& c : {Case{0, {"1", "2", "3", "4", "5", "6"}}, Case{14, {"15", "16", "17", "18", "19", "20"}},
                          Case{15, {"16", "", "17", "18", "19", "20"}}, Case{19, {"20", "", "", "", "", ""}}}) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        OpenIn(State::regularSeason, c.day);
        for (size_t r = 0; r < 6; ++r) {
            const std::string n = std::to_string(r + 1);
            EXPECT_EQ(Games("d" + n), c.days[r]) << "row " << n;
            // A row without a game must have no opponent either. Skipping the rest also keeps
            // std::stoi from throwing on the empty text.
            if (c.days[r].empty()) {
                EXPECT_EQ(Games("team" + n), "");
                continue;
            }
            // The opponent, home or away, with his record and run differential.
            const auto& game = pny.schedule.User_Schedule[static_cast<size_t>(std::stoi(c.days[r]) - 1)];
            // The printed day counts from 1 and the schedule from 0, so day 16 was read from entry
            // 15. The user's team may be in either slot of the game.
            const bool atHome = game[Schedule::home_index] == pny.userTeam;
            const Team* opponent = game[atHome ? Schedule::away_index : Schedule::home_index];
            EXPECT_EQ(Games("team" + n), (atHome ? "vs " : "@ ") + opponent->location_code);
            EXPECT_EQ(Games("team" + n + "Record"), RecordText(opponent->wins, opponent->losses));
            EXPECT_EQ(Games("team" + n + "Ovr"), std::to_string(opponent->run_differential));
        }
    }
}

TEST_F(HubViews, UpcomingGamesAreDrawnOnlyInTheRegularSeason)
{
    OpenIn(State::offSeason, Schedule::kDays);
    EXPECT_EQ(Games("d1"), "");
    EXPECT_EQ(Games("team1"), "");
    EXPECT_FALSE(driver.Visible(hub::kGames));
    EXPECT_TRUE(driver.Visible(std::string(hub::kSchedule) + "/NoGames"));
    OpenIn(State::regularSeason);
    EXPECT_TRUE(driver.Visible(hub::kGames));
    EXPECT_FALSE(driver.Visible(std::string(hub::kSchedule) + "/NoGames"));
}

TEST_F(HubViews, StandingsSortTheDivisionByWinsKeepingTiesInTheirOrder)
{
    Division& division = UserDivision();
    // This is a copy because the sort reorders the division's own list; teams[i] must go on
    // meaning the team that was given wins[i].
    std::vector<Team*> teams = division.teams;
    const int wins[] = {3, 5, 5, 1};
    for (size_t i = 0; i < 4; ++i) {
        teams[i]->wins = wins[i];
        // Everyone has played eight games, so games behind is simply the gap in wins: 5 - 3 = 2
        // for the third row and 5 - 1 = 4 for the last.
        teams[i]->losses = 8 - wins[i];
    }
    OpenIn(State::regularSeason);
    EXPECT_EQ(driver.ReadText(hub::kDivisionText), division.division_name);
    const std::vector<Team*> sorted = {teams[1], teams[2], teams[0], teams[3]};
    EXPECT_EQ(division.teams, sorted);  // the division's own list
    for (int r = 1; r <= 4; ++r) {
        const Team& t = *sorted[static_cast<size_t>(r - 1)];
        EXPECT_EQ(Standing(r), t.location_code);
        EXPECT_EQ(Standing(r, "W"), std::to_string(t.wins));
        EXPECT_EQ(Standing(r, "L"), std::to_string(t.losses));
        EXPECT_EQ(Standing(r, "Diff"), std::to_string(t.run_differential));
    }
    EXPECT_EQ(Standing(1, "GB"), "-");
    // A team level with the leader gets the dash too, not a 0.
    EXPECT_EQ(Standing(2, "GB"), "-");
    EXPECT_EQ(Standing(3, "GB"), "2");
    EXPECT_EQ(Standing(4, "GB"), "4");

    // The order the last sort left decides the next tie.
    std::swap(division.teams[0], division.teams[1]);
    // With the tied teams swapped in the list, teams[2] now comes out ahead of teams[1], although
    // their wins have not changed.
    OpenIn(State::regularSeason);
    EXPECT_EQ(Standing(1), teams[2]->location_code);
    EXPECT_EQ(Standing(2), teams[1]->location_code);
}

TEST_F(HubViews, NextDivisionWalksAllEightFromTheUsersAndWraps)
{
    std::vector<Division*> divs = pny.EVR.divisions;
    divs.insert(divs.end(), pny.WVR.divisions.begin(), pny.WVR.divisions.end());
    const size_t user = static_cast<size_t>(std::find(divs.begin(), divs.end(), &UserDivision()) - divs.begin());
    OpenIn(State::regularSeason);
    for (size_t press = 1; press <= divs.size(); ++press) {
        driver.Click(hub::kNextDivision);
        // The first press shows the division after the user's, and the modulo carries the walk
        // from the end of the list to its start: from index 6 of 8, presses 1 and 2 show 7 and 0.
        // The last press is back at the user's division.
        const Division& shown = *divs[(user + press) % divs.size()];
        EXPECT_EQ(driver.ReadText(hub::kDivisionText), shown.division_name) << "press " << press;
        EXPECT_EQ(Standing(1), shown.teams.front()->location_code);
    }
}

}  // namespace
}  // namespace pennantry
