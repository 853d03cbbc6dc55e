/*
 * Checks the line score, which has one board for six innings and another for nine. A test sets the
 * number of innings, finishes a game, writes figures into the matchup and only then opens the
 * screen; Board reads a cell from the board of that number, which the cell names carry as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/views/view_text.h"
#include "postgame_fixture.h"

namespace pennantry {
namespace {

using PostGameLineScore = postgame_test::PostGameTest;

TEST_F(PostGameLineScore, TheBoardOfTheGamesInningsShowsEachSidesRunsHitsAndErrors)
{
    for (const int innings : {6, 9}) {
        SCOPED_TRACE(std::to_string(innings) + " innings");
        // Has to be set before the game is finished, since the inning lists take their length from
        // it.
        pny.settings.Innings = innings;
        franchise_test::FinishGame(league, 4, 2);
        Matchup& m = pny.matchup;
        ASSERT_EQ(m.homeInnings.size(), static_cast<size_t>(innings));
        // Hits of 4 and 1 give the total of 5 expected below, and the away side's runs go into the
        // last inning, so both ends of the board are read.
        m.homeInnings[0].runs = 3;
        m.homeInnings[0].hits = 4;
        m.homeInnings[1].hits = 1;
        m.awayInnings[innings - 1].runs = 2;
        m.awayInnings[innings - 1].errors = 1;
        Open(scenes::kPostGame);

        const int other = innings == 6 ? 9 : 6;
        EXPECT_TRUE(driver.Visible(innings == 6 ? postgame::kBoxscore6 : postgame::kBoxscore9));
        EXPECT_FALSE(driver.Visible(other == 6 ? postgame::kBoxscore6 : postgame::kBoxscore9));
        const std::string n = std::to_string(innings);
        EXPECT_EQ(Board(innings, "homeTeam" + n), ShownCode(m.homeTeam));
        EXPECT_EQ(Board(innings, "awayTeam" + n), ShownCode(m.awayTeam));
        EXPECT_EQ(Board(innings, "Home_Inn" + n + "_runs1"), "3");
        EXPECT_EQ(Board(innings, "Away_Inn" + n + "_runs" + n), "2");
        EXPECT_EQ(Board(innings, "homeRuns" + n), std::to_string(m.homeRuns));
        EXPECT_EQ(Board(innings, "homeHits" + n), "5");
        EXPECT_EQ(Board(innings, "awayErrors" + n), "1");
        // No derby: "-" on both sides.
        EXPECT_EQ(Board(innings, "homeHrDerby" + n), "-");
        EXPECT_EQ(Board(innings, "awayHrDerby" + n), "-");
        // The screen is not paged to its end, so the day is moved on by hand for the next game.
        league.fm.currentDay += 1;
    }
}

TEST_F(PostGameLineScore, ADerbyShowsItsLastCountsOnTheBoardInUse)
{
    pny.settings.Innings = 9;
    franchise_test::FinishGame(league, 4, 3);
    pny.matchup.derbyHomeRuns = 3;
    pny.matchup.derbyAwayRuns = 2;
    Open(scenes::kPostGame);
    EXPECT_EQ(Board(9, "homeHrDerby9"), "3");
    EXPECT_EQ(Board(9, "awayHrDerby9"), "2");
}

}  // namespace
}  // namespace pennantry
