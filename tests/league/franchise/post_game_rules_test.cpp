/*
 * Checks the rules applied after a game that need no franchise run: the result line, the Bytes
 * reward, the line score, the batting and pitching texts, and the experience bar. Tests fill a
 * Matchup, a stat line or plain numbers, call one function and compare the result with a table of
 * expected values. The first and third tests reuse one SimLeague across their cases, so each pass
 * writes again the matchup fields it depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/franchise/post_game.h"
#include "league/game/matchup.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

using test::SimLeague;
using D = PennantrySettings::Difficulty;

TEST(PostGameRules, TheResultLineNamesTheOpponentTheHomeFirstScoreAndTheSettings)
{
    SimLeague league;
    Pennantry& pny = league.pny;
    // The result line and UserWon both take the side of this team, so it is set before either is
    // called.
    pny.userTeam = &league.team(0);
    Team* other = &league.team(5);
    other->location_code = "XYZ";
    Matchup& m = pny.matchup;
    struct Case {
        bool userHome;
        int home;
        int away;
        bool simulated;
        int innings;
        D difficulty;
        const char* line;
    };
    // "v" marks a home game and "@" an away one; after the score come the difficulty as D and a
    // number, the innings with an i, and a star if the game was simulated. In the second case 2-4
    // is still home first, so the visiting user won it.
    const Case cases[] = {
        {true, 5, 3, true, 9, D::normal, "v XYZ 5-3 D2 9i*"},
        {false, 2, 4, false, 6, D::easy, "@ XYZ 2-4 D1 6i"},
        {true, 0, 1, true, 6, D::harder, "v XYZ 0-1 D4 6i*"},
    };
    for (const Case& c : cases) {
        m.homeTeam = c.userHome ? pny.userTeam : other;
        m.awayTeam = c.userHome ? other : pny.userTeam;
        m.homeRuns = c.home;
        m.awayRuns = c.away;
        m.cpuGame = c.simulated;
        pny.settings.Innings = c.innings;
        pny.settings.difficulty = c.difficulty;
        EXPECT_EQ(GameResultLine(pny), c.line);
        // The user won when "home won" and "user is home" agree. For 2-4 away both are false, so
        // the result is true.
        EXPECT_EQ(UserWon(pny), (c.home > c.away) == c.userHome) << c.line;
    }
}

TEST(PostGameRules, TheBytesRewardIsTheTwoMultipliersTimes128InSinglePrecisionTruncated)
{
    struct Case {
        float morale;
        float fans;
        int bytes;
        const char* moraleText;
        const char* fanText;
    };
    // 1.5 x 1.25 x 128 is exactly 240. 0.166 x 0.75 x 128 is about 15.94 and pays 15, because the
    // fraction is dropped and not rounded. The texts leave out trailing zeros, so 1.0 reads "1x".
    const Case cases[] = {
        {1.5f, 1.25f, 240, "1.5x", "1.25x"},
        {1.0f, 1.0f, 128, "1x", "1x"},
        {0.166f, 0.75f, 15, "0.166x", "0.75x"},
        {8.0f, 8.0f, 8192, "8x", "8x"},
        {5.2f, 1.1f, 732, "5.2x", "1.1x"},
    };
    for (const Case& c : cases) {
        const BytesReward r = BytesRewardFor(c.morale, c.fans);
        EXPECT_EQ(r.bytes, c.bytes) << c.moraleText;
        EXPECT_EQ(r.total, std::to_string(c.bytes));
        EXPECT_EQ(r.moraleMult, c.moraleText);
        EXPECT_EQ(r.fanMult, c.fanText);
    }
}

TEST(PostGameRules, TheLineScoreUsesTheBoardOfTheInningsAndShowsADerbyOnlyWhenOneWasPlayed)
{
    SimLeague league;
    Matchup& m = league.pny.matchup;
    m.homeTeam = &league.team(0);
    m.awayTeam = &league.team(1);
    m.homeTeam->location_code = "HOM";
    struct Case {
        int innings;
        int derbyHome;
        int derbyAway;
        int board;
        const char* homeDerby;
        const char* awayDerby;
    };
    // A derby of -1 to -1 shows dashes, and so does 0 to 4; the pairs 3-2 and 1-2 show their
    // numbers.
    const Case cases[] = {
        {6, -1, -1, 6, "-", "-"},
        {9, 0, 4, 9, "-", "-"},
        {9, 3, 2, 9, "3", "2"},
        {6, 1, 2, 6, "1", "2"},
    };
    for (const Case& c : cases) {
        // One home hit and one away error an inning make those totals equal the number of innings.
        // assign also wipes the runs of the case before, so the runs have to be set after it.
        m.homeInnings.assign(static_cast<size_t>(c.innings), Inning{.hits = 1, .runs = 0, .errors = 0});
        m.awayInnings.assign(static_cast<size_t>(c.innings), Inning{.hits = 0, .runs = 0, .errors = 1});
        m.homeInnings[2].runs = 2;
        m.awayInnings[0].runs = 1;
        m.homeRuns = 3;  // a derby's run is in no inning
        m.awayRuns = 1;
        m.derbyHomeRuns = c.derbyHome;
        m.derbyAwayRuns = c.derbyAway;

        const PostGameLineScore score = ReadLineScore(m);

        EXPECT_EQ(score.board, c.board);
        EXPECT_EQ(score.home.code, "HOM");
        // The sizes are asserted first, because the lines below index into the lists.
        ASSERT_EQ(score.home.runs.size(), static_cast<size_t>(c.innings));
        ASSERT_EQ(score.away.runs.size(), static_cast<size_t>(c.innings));
        EXPECT_EQ(score.home.runs[2], 2);
        EXPECT_EQ(score.away.runs[0], 1);
        // The innings add up to 2, so the 3 shows that R comes from the matchup's own total and
        // not from a sum.
        EXPECT_EQ(score.home.R, 3);
        EXPECT_EQ(score.home.H, c.innings);
        EXPECT_EQ(score.home.E, 0);
        EXPECT_EQ(score.away.H, 0);
        EXPECT_EQ(score.away.E, c.innings);
        EXPECT_EQ(score.home.derby, c.homeDerby);
        EXPECT_EQ(score.away.derby, c.awayDerby);
    }
}

TEST(PostGameRules, ResultTextsListWhatHappened)
{
    PlayerGameStats batter("CF");
    batter.AB = 4;
    batter.H = 2;
    EXPECT_EQ(BatterResultText(batter), "2-4");
    // The same line keeps growing, so each text also holds what was set before. Counts of zero are
    // left out, and the order is fixed: BB, 2B, 3B, HR, SB, CS.
    batter.BB = 1;
    batter.HR = 1;
    batter.CS = 2;
    EXPECT_EQ(BatterResultText(batter), "2-4, 1 BB, 1 HR, 2 CS");
    batter.doubles = 1;
    batter.triples = 1;
    batter.SB = 3;
    EXPECT_EQ(BatterResultText(batter), "2-4, 1 BB, 1 2B, 1 3B, 1 HR, 3 SB, 2 CS");

    PlayerGameStats pitcher("RP");
    // The HR part appears only when there is one, which is why a text without it ends in a comma
    // and a space.
    EXPECT_EQ(PitcherResultText(pitcher), "0 IP, 0R, 0 K, 0 BB, 0 H, ");
    // 20 outs are 6 full innings and 2 outs, written 6.2; the digit after the point counts outs,
    // not tenths.
    pitcher.outsRecorded = 20;
    pitcher.ER = 3;
    pitcher.K = 7;
    pitcher.BB = 2;
    pitcher.H = 5;
    pitcher.HR = 2;
    EXPECT_EQ(PitcherResultText(pitcher), "6.2 IP, 3R, 7 K, 2 BB, 5 H, 2 HR");
    // 27 outs divide evenly, and the text is "9", not "9.0".
    pitcher.outsRecorded = 27;
    EXPECT_EQ(PitcherResultText(pitcher).substr(0, 5), "9 IP,");
}

TEST(PostGameRules, TheExperienceBarStopsShortOfFullForABatterUntilHeReachesHisLevel)
{
    struct Case {
        double gained;
        int before;
        int level;
        bool batter;
        float bar;
    };
    // The bar is (before + gained) / level, held between 0 and 1. For a batter 37 + 2 of 40 gives
    // 0.975 and shows 0.95, while 38 + 2 reaches the level and shows 1. A total of -2 shows 0, and
    // a level of 0 counts as full instead of being divided by.
    const Case cases[] = {
        {2, 37, 40, true, 0.95f},    // 0.975
        {2, 37, 40, false, 0.975f},  // a pitcher's bar shows it
        {2, 38, 40, true, 1.0f},
        {30, 38, 40, true, 1.0f},
        {-4, 2, 40, true, 0.0f},
        {0, 20, 40, true, 0.5f},
        {0, 0, 0, true, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ExperienceBar(c.gained, c.before, c.level, c.batter), c.bar)
            << c.gained << " + " << c.before << " of " << c.level;
    }
}

}  // namespace
}  // namespace pennantry
