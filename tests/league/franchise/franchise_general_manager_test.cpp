/*
 * Checks what survives each reset of a general manager's record: Init() clears the career and
 * keeps the name, NewSeason() keeps the wins and starts an empty list of results.
 */
#include "league/season/general_manager.h"

#include <gtest/gtest.h>

namespace {

using pennantry::GeneralManager;

TEST(GeneralManager, InitClearsTheCareerButKeepsTheName)
{
    GeneralManager gm;
    gm.SetName("Ada", "Moreno");
    gm.wins = 40;
    gm.losses = 20;
    gm.championships = 1;
    gm.simmedGames = 60;
    gm.seasons = 3;
    gm.RS = 300;
    gm.bb = 9;
    gm.gameResults = {"v ABC 5-3 D2 9i*"};

    gm.Init();

    EXPECT_EQ(gm.fname, "Ada");
    EXPECT_EQ(gm.lname, "Moreno");
    EXPECT_EQ(gm.wins, 0);
    EXPECT_EQ(gm.losses, 0);
    EXPECT_EQ(gm.championships, 0);
    EXPECT_EQ(gm.simmedGames, 0);
    EXPECT_EQ(gm.RS, 0);
    EXPECT_EQ(gm.bb, 0);
    // Seasons count from 1, so clearing the career takes 3 back to 1 and not to 0; NewSeason()
    // then makes it 2.
    EXPECT_EQ(gm.seasons, 1);
    EXPECT_TRUE(gm.gameResults.empty());
}

TEST(GeneralManager, NewSeasonCountsTheSeasonAndStartsNewResultLines)
{
    GeneralManager gm;
    gm.Init();
    gm.wins = 12;
    gm.gameResults = {"@ XYZ 2-4 D1 6i*", "v XYZ 5-3 D1 6i*"};

    gm.NewSeason();

    EXPECT_EQ(gm.seasons, 2);
    EXPECT_EQ(gm.wins, 12);
    EXPECT_TRUE(gm.gameResults.empty());
}

}  // namespace
