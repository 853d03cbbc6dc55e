/*
 * Checks how each league's best hitter, pitcher, rookie and most valuable player are chosen and
 * granted. The fixture hands AwardsManager a simulated league; the tests alter season lines or
 * years and then read the winner fields. FindLeagueHOTY and FindLeagueROTY settle one award for
 * one league, ChooseAwardWinners settles the winners of both, and FindAwardWinners also puts the
 * awards and their experience on the players. Equal hitters are decided by who is met first, so
 * team order matters.
 */
#include "league/season/awards_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/roster_fixture.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

using test::SimLeague;

struct AwardsTest : ::testing::Test {
    void SetUp() override
    {
        awards.pny = &league.pny;
        // Nobody is a rookie unless a test says so.
        for (Team* t : league.pny.teams) {
            for (const PlayerPtr& p : t->players) {
                // A player with years of 0 counts as a rookie. Tests may call SetUp again to take
                // that status from everyone, which leaves the season lines as they are.
                p->years = 3;
            }
        }
    }
    // The season line of the team's player at `pos` (the first SP or RP).
    PlayerStats& Line(int team, std::string_view pos) { return Find(team, pos)->myStats.back(); }
    // The pointer refers to the league's own player, so a change made through it is what
    // AwardsManager sees.
    PlayerPtr Find(int team, std::string_view pos) { return roster_fixture::FirstAt(league.team(team).players, pos); }
    static int Count(const Player& p, AwardType type)
    {
        return static_cast<int>(
            std::count_if(p.myAwards.begin(), p.myAwards.end(), [type](const Award& a) { return a.type == type; }));
    }

    SimLeague league;
    AwardsManager awards;
};

TEST_F(AwardsTest, ScoresFollowTheSeasonLine)
{
    PlayerStats& h = Line(0, "LF");
    h.H = 20;
    h.doubles = 5;
    h.HR = 6;
    EXPECT_EQ(AwardsManager::HitterScore(*Find(0, "LF")), 54);

    PlayerStats& p = Line(0, "SP");
    p.K = 40;
    p.ER = 12;
    EXPECT_EQ(AwardsManager::PitcherScore(*Find(0, "SP")), 28);
    p.outsRecorded = 45;
    p.BB = 15;
    p.SV = 2;
    p.HR = 3;
    EXPECT_EQ(AwardsManager::SumXP(*Find(0, "SP")), 98.0);
}

TEST_F(AwardsTest, EqualHitterScoresGoToThePlayerMetFirst)
{
    Line(4, "CF").H = 30;   // first league, second division
    Line(1, "RF").H = 30;   // first division, second team
    // Team 0 is met before the other two, yet 29 loses to 30: order decides only between equals,
    // where team 1 comes ahead of team 4.
    Line(0, "DH").H = 29;
    awards.FindLeagueHOTY(league.pny.EVR);
    EXPECT_EQ(awards.EVR_Hitter, Find(1, "RF"));
    awards.FindLeagueHOTY(league.pny.WVR);
    // No line was set in this league, so a score without a single hit is enough to win, and the
    // first player met takes it.
    EXPECT_EQ(awards.WVR_Hitter->lname, league.team(16).lineup[0]->lname);
}

TEST_F(AwardsTest, ARookiePitcherOutscoresARookieHitterWhicheverComesFirst)
{
    for (bool pitcherFirst : {true, false}) {
        // Takes rookie status from the pair of the previous round. Their stats remain but no
        // longer count for this award.
        SetUp();
        PlayerPtr pitcher = Find(pitcherFirst ? 0 : 5, "RP");
        PlayerPtr hitter = Find(pitcherFirst ? 5 : 0, "SS");
        pitcher->years = 0;
        pitcher->myStats.back().K = 30;
        pitcher->myStats.back().SV = 2;
        hitter->years = 0;
        hitter->myStats.back().H = 25;
        hitter->myStats.back().SB = 4;
        awards.FindLeagueROTY(league.pny.EVR);
        EXPECT_EQ(awards.EVR_Rookie, pitcher);
    }
}

TEST_F(AwardsTest, ALeagueWithoutRookiesKeepsItsRookieFieldAndGivesNoRookieAward)
{
    PlayerPtr lastYears = std::make_shared<Player>();
    // This player belongs to no team. With no rookie in WVR the field keeps pointing at him, but
    // he must neither receive an award nor enter the choice of the most valuable player.
    awards.WVR_Rookie = lastYears;
    PlayerPtr rookie = Find(2, "C");
    rookie->years = 0;
    awards.FindAwardWinners();
    EXPECT_EQ(awards.WVR_Rookie, lastYears);
    EXPECT_TRUE(lastYears->myAwards.empty());
    EXPECT_EQ(awards.EVR_Rookie, rookie);
    EXPECT_EQ(Count(*rookie, AwardType::ROTY), 1);
    ASSERT_NE(awards.WVR_Hitter, nullptr);
    ASSERT_NE(awards.WVR_Pitcher, nullptr);
    EXPECT_EQ(Count(*awards.WVR_Hitter, AwardType::HOTY), 1);
    // Last year's rookie is no candidate for this year's most valuable player.
    EXPECT_NE(awards.WVR_MVP, lastYears);
}

TEST_F(AwardsTest, EqualValueKeepsTheHitterAndTheRookieNeedsAStrictlyHigherScore)
{
    PlayerPtr hitter = Find(0, "1B");
    PlayerPtr pitcher = Find(1, "SP");
    PlayerPtr rookie = Find(2, "2B");
    hitter->myStats.back().H = 20;       // HOTY, worth 60
    pitcher->myStats.back().K = 30;      // POTY, worth 60
    rookie->years = 0;
    rookie->myStats.back().BB = 20;      // ROTY by default, worth 60
    // All three are level at 60, and the hitter keeps the tie. One more strikeout lifts the
    // pitcher to 62, and one more walk then lifts the rookie to 63, so each change of winner comes
    // from a strictly higher value.
    awards.ChooseAwardWinners();
    ASSERT_EQ(awards.EVR_Hitter, hitter);
    ASSERT_EQ(awards.EVR_Pitcher, pitcher);
    ASSERT_EQ(awards.EVR_Rookie, rookie);
    EXPECT_EQ(awards.EVR_MVP, hitter);
    pitcher->myStats.back().K = 31;
    awards.ChooseAwardWinners();
    EXPECT_EQ(awards.EVR_MVP, pitcher);
    rookie->myStats.back().BB = 21;      // 63 against the pitcher's 62
    awards.ChooseAwardWinners();
    EXPECT_EQ(awards.EVR_MVP, rookie);
}

TEST_F(AwardsTest, WinnersAreGrantedOncePerSeasonHoweverOftenTheyAreShown)
{
    PlayerPtr hitter = Find(0, "3B");
    hitter->years = 0;
    hitter->myStats.back().H = 40;
    hitter->myStats.back().AB = 40;
    awards.FindAwardWinners();
    awards.FindAwardWinners();
    awards.FindAwardWinners();
    // A rookie hitter of the year who is also most valuable holds all three.
    EXPECT_EQ(awards.EVR_Hitter, hitter);
    EXPECT_EQ(awards.EVR_Rookie, hitter);
    EXPECT_EQ(awards.EVR_MVP, hitter);
    EXPECT_EQ(hitter->myAwards.size(), 3u);
    // 50 each for hitter and rookie of the year plus 100 for most valuable player, granted once
    // despite three calls.
    EXPECT_EQ(hitter->current_xp, 50 + 50 + 100);
    // The next season's pass grants again.
    league.pny.franchiseManager.year += 1;
    awards.FindAwardWinners();
    EXPECT_EQ(Count(*hitter, AwardType::HOTY), 2);
    // His line is unchanged, so he wins all three again and 200 more joins the first 200.
    EXPECT_EQ(hitter->current_xp, 400);
}

TEST_F(AwardsTest, ASeasonLoadedAfterTheGrantIsGrantedItsOwnAwards)
{
    awards.FindAwardWinners();
    // The same year's save read back: every player is a new record.
    for (Team* t : league.pny.teams) {
        // The year stays the same while the players are replaced, so a guard that compared only
        // the year would skip the grant these new players are due.
        test::FillRoster(*t);
    }
    // The new players have not been through SetUp, so it runs again to keep rookies out.
    SetUp();
    PlayerPtr hitter = Find(0, "3B");
    hitter->myStats.back().H = 40;
    awards.FindAwardWinners();
    awards.FindAwardWinners();
    EXPECT_EQ(awards.EVR_Hitter, hitter);
    EXPECT_EQ(Count(*hitter, AwardType::HOTY), 1);
    EXPECT_EQ(Count(*awards.WVR_Pitcher, AwardType::POTY), 1);
}

TEST_F(AwardsTest, TheGrantOrderIsHittersPitchersRookiesThenTheSecondLeaguesMvp)
{
    awards.FindAwardWinners();
    // Each league's first-met players win on empty lines; the MVP is the hitter.
    EXPECT_EQ(awards.EVR_MVP, awards.EVR_Hitter);
    EXPECT_EQ(awards.WVR_MVP, awards.WVR_Hitter);
    ASSERT_EQ(awards.EVR_Hitter->myAwards.size(), 2u);
    // The position in myAwards shows the order of granting: hitter of the year first, most
    // valuable player after it.
    EXPECT_EQ(awards.EVR_Hitter->myAwards[0].type, AwardType::HOTY);
    EXPECT_EQ(awards.EVR_Hitter->myAwards[1].type, AwardType::MVP);
    // Only the pitcher's own award. On empty lines he does not beat the hitter, so the 100 for
    // most valuable player goes elsewhere.
    EXPECT_EQ(awards.EVR_Pitcher->current_xp, 50);
}

}  // namespace
}  // namespace pennantry
