// The score bar and the line score as the game's runs, hits, errors,
// counts and outs come in.
#include <gtest/gtest.h>

#include <string>

#include "league/team/team.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

// Reads line score cells and score bar texts after runs, hits, errors and outs are fed to the game
// or straight to the menu. Two fixtures differ only in the length of the game, six or nine
// innings, because that decides which cells hold dashes. Tests that write innings, halves or outs
// into the game by hand then call the menu's own method to redraw, since the assignment alone
// changes nothing on screen.
std::string Cell(bool home, int n) { return paths::LineScoreCell(home, n); }

class ShortGameScores : public OverlayTest {
protected:
    ShortGameScores() : OverlayTest(6) { Open(); }
};

class LongGameScores : public OverlayTest {
protected:
    LongGameScores() : OverlayTest(9) { Open(); }
};

TEST_F(ShortGameScores, ASixInningGameShowsDashesInTheLastThreeCellsAndZeroTotals)
{
    for (const bool home : {false, true}) {
        for (int n = 7; n <= 9; ++n) {
            EXPECT_EQ(Read(Cell(home, n)), "-") << (home ? "home " : "away ") << n;
        }
        // Starts at 2 because the first cell of the side at bat already holds its 0.
        for (int n = 2; n <= 6; ++n) {
            EXPECT_EQ(Read(Cell(home, n)), "") << (home ? "home " : "away ") << n;
        }
        for (const char* total : {"runs", "hits", "errors"}) {
            EXPECT_EQ(Read(paths::LineScoreTotal(home, total)), "0") << total;
        }
    }
    EXPECT_EQ(Read(Cell(false, 1)), "0") << "the away side bats first";
}

TEST_F(ShortGameScores, TheHalfAnnouncedAfterTheSixthLeavesTheDashes)
{
    // Set by hand to the inning after the last. Neither announcing the half nor adding a run may
    // overwrite a dash.
    g().inning = 7;
    menu().InitScoreboardInning(Inn::top);
    menu().AddScoreboardRun(Inn::top);
    EXPECT_EQ(Read(Cell(false, 7)), "-");
    EXPECT_EQ(Read(Cell(true, 7)), "-");
}

TEST_F(LongGameScores, ANineInningGameHasNoDashesAndNoCellPastTheNinthIsWritten)
{
    for (int n = 1; n <= 9; ++n) {
        EXPECT_NE(Read(Cell(true, n)), "-");
        EXPECT_NE(Read(Cell(false, n)), "-");
    }
    // There is no tenth cell, so both calls must write nothing instead of reaching past the ninth
    // or going back to an earlier one.
    g().inning = 10;
    menu().InitScoreboardInning(Inn::top);
    menu().AddScoreboardRun(Inn::top);
    // The first cell is left out, since it has held a 0 from the start of the game.
    for (int n = 2; n <= 9; ++n) {
        EXPECT_EQ(Read(Cell(false, n)), "") << n;
    }
}

TEST_F(ShortGameScores, RunsFillTheCellOfTheirInningAndTheTotalsFollowTheGame)
{
    // Two runs and one hit give different totals, so a swap of the two columns would be caught.
    g().AddRun();
    g().AddRun();
    g().AddHit();
    EXPECT_EQ(Read(Cell(false, 1)), "2");
    EXPECT_EQ(Read(paths::LineScoreTotal(false, "runs")), "2");
    EXPECT_EQ(Read(paths::LineScoreTotal(false, "hits")), "1");
    EXPECT_EQ(Read(paths::LineScoreTotal(true, "runs")), "0");

    // A new half starts its own cell at 0.
    g().inning = 1;
    // AddRun credits the half stored in the game, so this must change before the run for it to go
    // to the home side.
    g().i = Inn::bottom;
    menu().InitScoreboardInning(Inn::bottom);
    g().AddRun();
    EXPECT_EQ(Read(Cell(true, 1)), "1");
    // The away cell of the same inning must keep its 2, which shows that the sides do not share a
    // cell.
    EXPECT_EQ(Read(Cell(false, 1)), "2");
}

TEST_F(ShortGameScores, EachErrorAddsOneToTheTotalOfTheSideInTheField)
{
    // The away side bats in the top: the home side's errors.
    for (int k = 1; k <= 3; ++k) {
        // No player is named, so the side charged must come from the half being played alone.
        g().ErrorCommitted(nullptr);
        EXPECT_EQ(Read(paths::LineScoreTotal(true, "errors")), std::to_string(k));
        EXPECT_EQ(Read(paths::LineScoreTotal(false, "errors")), "0");
    }
    g().i = Inn::bottom;
    g().ErrorCommitted(nullptr);
    EXPECT_EQ(Read(paths::LineScoreTotal(false, "errors")), "1");
    // The home side keeps its 3 from the top half, so a change of half neither clears nor moves
    // earlier errors.
    EXPECT_EQ(Read(paths::LineScoreTotal(true, "errors")), "3");
}

TEST_F(ShortGameScores, TheScoreBarShowsScoresCountOutsAndTheBatterBeforeEachPitch)
{
    const std::string bar = paths::kScorebar;
    const Matchup& m = *g().matchup;
    EXPECT_EQ(Read(bar + "/awayTeam"), m.awayTeam->location_code + ": 0");
    EXPECT_EQ(Read(bar + "/homeTeam"), m.homeTeam->location_code + ": 0");
    EXPECT_EQ(Read(bar + "/inning"), "1");
    EXPECT_EQ(Read(paths::kCount), "0-0");
    // Stops the test here if nobody is at bat, as the next lines read the player.
    ASSERT_NE(batter.player, nullptr);
    EXPECT_EQ(Read(bar + "/batter"), "1. " + batter.player->position + " " + batter.player->lname + " 0-0");
    EXPECT_EQ(Read(bar + "/pitcher"), pitcher.player->position + " " + pitcher.player->lname + " P:0");

    PitchAndWait(false);
    PitchAndWait(true);
    EXPECT_EQ(Read(paths::kCount), "1-1");
    struct Outs {
        int outs;
        const char* first;
        const char* second;
    };
    // The order matters: the turn with three outs comes right after the one with two, so both
    // lights are still on from before.
    for (const Outs o : {Outs{0, "overlay/out_empty", "overlay/out_empty"},
                         Outs{1, "overlay/out_fill", "overlay/out_empty"},
                         Outs{2, "overlay/out_fill", "overlay/out_fill"},
                         Outs{3, "overlay/out_fill", "overlay/out_fill"}}) {
        g().outs = o.outs;
        menu().SetScoreBuggy();
        EXPECT_EQ(harness->driver().ReadSprite(bar + "/out1"), o.first) << o.outs;
        EXPECT_EQ(harness->driver().ReadSprite(bar + "/out2"), o.second) << o.outs;
    }
    // Three outs leave the lights as they were.
    g().outs = 0;
    menu().SetScoreBuggy();
    // Coming from no outs tells the two readings apart. The three-out turn above would also pass
    // if three outs lit both lights; here that would show out_fill.
    g().outs = 3;
    menu().SetScoreBuggy();
    EXPECT_EQ(harness->driver().ReadSprite(bar + "/out1"), "overlay/out_empty");
}

TEST_F(ShortGameScores, TheLineScoreReplacesTheScoreBarWhileTheBallIsInPlay)
{
    EXPECT_TRUE(Shown(paths::kScorebar));
    EXPECT_FALSE(Shown(paths::kLineScore));
    // Both panels are checked after each change, so the two can't be shown, or hidden, together
    // unnoticed.
    g().UpdateGameState(GameState::InPlay);
    EXPECT_FALSE(Shown(paths::kScorebar));
    EXPECT_TRUE(Shown(paths::kLineScore));
    g().UpdateGameState(GameState::PrePitch);
    EXPECT_TRUE(Shown(paths::kScorebar));
    EXPECT_FALSE(Shown(paths::kLineScore));
}

}  // namespace
}  // namespace pennantry::overlay_test
