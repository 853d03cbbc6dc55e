/*
 * Checks the statistics table on a player's card: innings, earned run average, totals and awards.
 * Each test replaces the player's season records before opening the scene and then reads the rows
 * by path. The table takes one row per record, even when several belong to the same year.
 */
#include <gtest/gtest.h>

#include <string>

#include "roster_fixture.h"

namespace pennantry {
namespace {

using RosterPlayerCard = roster_test::RosterTest;

std::string Season(int row, const char* column)
{
    return std::string("Canvas/playerCard/Card/Stats/Rows/Content/Season") + std::to_string(row) + "/" + column;
}
constexpr const char* kTotals = "Canvas/playerCard/Card/Stats/Totals/";
constexpr const char* kHeader = "Canvas/playerCard/Card/Stats/Header/";

// The first roster card that shows a pitcher.
int PitcherCard(const Team& team)
{
    // The index in `players` serves as the card number too; -1 means the team has no pitcher, and
    // the caller must check for it.
    for (size_t k = 0; k < team.players.size(); ++k) {
        if (team.players[k]->IsPitcher()) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

TEST_F(RosterPlayerCard, APitchersInningsAndRatesOverTheCardsInnings)
{
    const int k = PitcherCard(user());
    ASSERT_GE(k, 0);
    Player& p = Shown(user(), k);
    PlayerStats a(2047);
    a.Games = 3;
    a.outsRecorded = 17;
    a.ER = 2;
    PlayerStats b(2048);
    b.Games = 1;
    b.outsRecorded = 1;
    b.ER = 1;
    PlayerStats c(2048);
    c.Games = 1;
    c.outsRecorded = 2;
    PlayerStats d(2048);
    d.Games = 1;
    d.ER = 1;
    p.myStats = {a, b, c, d};
    Open(scenes::kRoster);
    OpenCard(k);
    EXPECT_EQ(driver.ReadText(std::string(kHeader) + "1"), "IP");
    EXPECT_EQ(driver.ReadText(Season(0, "1")), "5.2");
    // The average is earned runs times nine over the innings as the card counts them. 17 outs
    // count as 5, so 2 * 9 / 5 = 3.60; a single out counts as 0.3, so 1 * 9 / 0.3 = 30.00. A run
    // allowed without an out gives INF.
    EXPECT_EQ(driver.ReadText(Season(0, "11")), "3.60") << "over 5 innings";
    EXPECT_EQ(driver.ReadText(Season(1, "1")), "0.1");
    EXPECT_EQ(driver.ReadText(Season(1, "11")), "30.00") << "over 0.3";
    EXPECT_EQ(driver.ReadText(Season(2, "1")), "0.2");
    EXPECT_EQ(driver.ReadText(Season(2, "11")), "0.00") << "over 0.6";
    EXPECT_EQ(driver.ReadText(Season(3, "11")), "INF");
    EXPECT_EQ(driver.ReadText(Season(0, "Age")), std::to_string(p.age - 1));
    EXPECT_FALSE(driver.Visible(Season(4, "1")));
    // Totals add outs, not the displayed innings: 17 + 1 + 2 + 0 = 20 outs, which is 6.2.
    EXPECT_EQ(driver.ReadText(std::string(kTotals) + "1"), "6.2");
    EXPECT_EQ(driver.ReadText(std::string(kTotals) + "G"), "6");
}

TEST_F(RosterPlayerCard, ANewPlayersCardShowsTheHeadersOverABlankTable)
{
    Player& p = Shown(user(), 0);
    // A season without games gets no row and leaves the totals empty, not zero. Awards are counted
    // by type, so one that was not won still reads 0.
    p.myStats = {PlayerStats(2048)};
    p.myAwards = {Award(AwardType::MVP), Award(AwardType::MVP)};
    Open(scenes::kRoster);
    OpenCard(0);
    EXPECT_EQ(driver.ReadText(std::string(kHeader) + "Year"), "Year");
    EXPECT_FALSE(driver.Visible(Season(0, "Year")));
    EXPECT_EQ(driver.ReadText(std::string(kTotals) + "G"), "");
    EXPECT_EQ(driver.ReadText("Canvas/playerCard/Card/ROY"), "ROY: 0");
    EXPECT_EQ(driver.ReadText("Canvas/playerCard/Card/MVP"), "MVP: 2");
    EXPECT_EQ(driver.ReadText("Canvas/playerCard/Card/contract_years"),
              "Contract (yrs): " + std::to_string(p.contract_years));
}

}  // namespace
}  // namespace pennantry
