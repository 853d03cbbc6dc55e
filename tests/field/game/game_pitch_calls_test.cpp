// The call after a pitch, its waits and the end of a half, read from the
// event log of a played game.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "field/game/game_fixture.h"

namespace pennantry::game_test {
namespace {

class PitchCalls : public GameTest {
protected:
    PitchCalls() : GameTest(Setup(false)) { harness->Open(); }
};

TEST_F(PitchCalls, TheGameOpensWithTheUserAwayAtThePlate)
{
    EXPECT_EQ(log().Of("state"), (std::vector<std::string>{"PreGame", "PrePitch", "TopInning"}));
    EXPECT_EQ(g().inning, 1);
    EXPECT_EQ(g().state, GameState::PrePitch);
    EXPECT_EQ(batter.player, league.pny.userTeam->lineup[0].get());
    EXPECT_NE(pitcher.player, nullptr);
}

TEST_F(PitchCalls, ACalledStrikeAndABallAreAnnouncedAfterTheirWaitsAndRefuseThePitchMeanwhile)
{
    for (const bool strike : {true, false}) {
        const size_t from = log().entries().size();
        const int64_t caught = Pitch(strike);
        EXPECT_FALSE(g().PitchAllowed());
        // Eight frames are 80 ticks, one frame short of the call at 90.
        harness->Frames(8);
        EXPECT_FALSE(g().PitchAllowed()) << "refused while the call is pending";
        UntilPitchable();
        const auto& e = log().entries();
        std::vector<std::string> seen;
        for (size_t k = from; k < e.size(); ++k) {
            if (e[k].kind == "state" || e[k].kind == "umpire") {
                seen.push_back(std::to_string(e[k].tick - caught) + " " + e[k].kind + " " + e[k].what);
            }
        }
        const std::string call = strike ? "Strike" : "Ball";
        // The throw stands at -300 because the fixture lets the ball fly for 30 frames before the
        // catch. The end of play follows the call by 420 ticks: 90 + 420 = 510.
        EXPECT_EQ(seen, (std::vector<std::string>{"-300 state MidPitch", "90 umpire " + call, "90 state PostPitch",
                                                  "510 state PrePitch", "510 state EndPlay"}))
            << log().Text(from);
    }
    EXPECT_EQ(g().strikes, 1);
    EXPECT_EQ(g().balls, 1);
    EXPECT_EQ(g().pitches, 2);
}

TEST_F(PitchCalls, AStrikeoutThatIsNotTheThirdOutBringsUpTheNextBatter)
{
    Player* first = batter.player;
    PitchAndWait(true);
    PitchAndWait(true);
    // Taken after two strikes, so the list holds the third strike alone. It shows the same four
    // states as an ordinary pitch, with nothing extra for the change of batter.
    const size_t from = log().entries().size();
    Pitch(true);
    UntilPitchable();
    EXPECT_EQ(log().Of("state", from),
              (std::vector<std::string>{"MidPitch", "PostPitch", "PrePitch", "EndPlay"}));
    EXPECT_EQ(g().outs, 1);
    EXPECT_EQ(g().strikes, 0);
    EXPECT_NE(batter.player, first);
    const PlayerGameStats* line = league.pny.matchup.GetPlayerGameStats(first);
    EXPECT_EQ(line->K, 1);
    EXPECT_EQ(line->AB, 1);
    EXPECT_EQ(league.pny.matchup.GetPlayerGameStats(pitcher.player.get())->K, 1);
}

TEST_F(PitchCalls, TheThirdOutByStrikeoutEndsTheHalfOnTheTimingTable)
{
    for (int k = 0; k < 8; ++k) {
        PitchAndWait(true);
    }
    const size_t from = log().entries().size();
    const int64_t caught = Pitch(true);
    // Nine frames reach tick 90, where the strikeout is called.
    harness->Frames(9);
    EXPECT_EQ(g().outs, 0) << "the outs show 0 at once";
    harness->RunUntil([this] { return g().PendingWaits() == 0; }, 5);
    std::vector<std::string> seen;
    const auto& e = log().entries();
    for (size_t k = from; k < e.size(); ++k) {
        if (e[k].kind == "state") {
            seen.push_back(std::to_string(e[k].tick - caught) + " " + e[k].what);
        }
    }
    // Two ends of play overlap here. The pitch's own ends at 90 + 420 = 510; the half changes at
    // 390 and starts another, which ends at 390 + 420 = 810.
    EXPECT_EQ(seen, (std::vector<std::string>{"-300 MidPitch", "90 PostPitch", "390 Sim", "390 BottomInning",
                                              "390 EndInning", "510 PrePitch", "510 EndPlay", "810 PrePitch",
                                              "810 EndPlay"}))
        << log().Text(from);
    EXPECT_EQ(g().i, Inn::bottom);
    EXPECT_TRUE(harness->Shown(game_controls::kSimPanel));
    EXPECT_FALSE(harness->Shown(game_controls::kBatting));
}

TEST_F(PitchCalls, NothingScoresAfterTheThirdOut)
{
    for (int k = 0; k < 9; ++k) {
        if (k < 8) {
            PitchAndWait(true);
        } else {
            // The last strike is thrown without waiting, because waiting would run into the next
            // half, which clears halfOver. Ten frames later it is tick 100: after the call at 90
            // and before the half changes at 390.
            Pitch(true);
        }
    }
    harness->Frames(10);
    ASSERT_TRUE(g().halfOver());
    g().AddRun();
    g().OutRecorded(batter.player);
    EXPECT_EQ(g().away_score, 0);
    EXPECT_EQ(league.pny.matchup.awayInnings[0].runs, 0);
    harness->RunUntil([this] { return g().PendingWaits() == 0; }, 5);
    EXPECT_FALSE(g().halfOver()) << "the next half's entry clears it";
}

TEST_F(PitchCalls, TheTwoEndsOfPlayAfterAThirdOutTireThePitcherOnce)
{
    StrikeOutTheSide();
    std::vector<int> distinct = pitcher.checks;
    // std::unique drops only neighbouring duplicates, so the lists are equal when no pitch count
    // was checked twice in a row. The last check is at 9, three batters with three strikes each.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(pitcher.checks, distinct);
    EXPECT_EQ(pitcher.checks.back(), 9);
}

TEST_F(PitchCalls, ABasesLoadedWalkScoresOneRunWithTheRbiToTheBatter)
{
    for (int k = 0; k < 3; ++k) {
        Walk();
    }
    EXPECT_EQ(g().away_score, 0);
    Player* fourth = batter.player;
    const size_t from = log().entries().size();
    for (int k = 0; k < 3; ++k) {
        PitchAndWait(false);
    }
    Pitch(false);
    // Stops at tick 90, the moment of the call, so the run, the statistics and the new batter are
    // all seen before the end of play at 510.
    harness->Frames(9);
    EXPECT_EQ(log().Of("state", from).back(), "PostPitch");
    EXPECT_EQ(g().away_score, 1);
    EXPECT_EQ(league.pny.matchup.awayInnings[0].runs, 1);
    EXPECT_EQ(league.pny.matchup.GetPlayerGameStats(fourth)->RBI, 1);
    EXPECT_EQ(league.pny.matchup.GetPlayerGameStats(fourth)->BB, 1);
    EXPECT_EQ(league.pny.matchup.GetPlayerGameStats(pitcher.player.get())->ER, 1);
    EXPECT_NE(batter.player, fourth);
    const std::vector<std::string> states = log().Of("state", from);
    // These three all belong to the walk: the MidPitch of the fourth ball stands before them. The
    // next batter is brought up before PostPitch itself is announced.
    EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
              (std::vector<std::string>{"PrePitch", "NewAtBat", "PostPitch"}));
}

TEST_F(PitchCalls, ARequestForNewInningIsRefusedAndNotAnnounced)
{
    const size_t from = log().entries().size();
    // Both requests throw before any announcement, so listeners never hear of a state that was
    // refused.
    EXPECT_THROW(g().UpdateGameState(GameState::NewInning), std::out_of_range);
    EXPECT_THROW(g().UpdateGameState(static_cast<GameState>(24)), std::out_of_range);
    EXPECT_TRUE(log().Of("state", from).empty());
}

}  // namespace
}  // namespace pennantry::game_test

namespace pennantry::game_test {
namespace {

TEST_F(PitchCalls, ThePitchWaitsForEveryPendingEndOfPlay)
{
    // Two ends of one play asked a little apart: the first ends and asks for
    // the next pitch, but a pitch then would be cut off by the second.
    g().UpdateGameState(GameState::EndPlay);
    // An end of play takes 42 frames. The first is over at frame 42 and the second, asked for at
    // frame 6, at frame 48. Frame 43 falls between them: the state is PrePitch and waitLocked is
    // off, yet one wait is left and the pitch is refused. At frame 49 both are over.
    harness->Frames(6);
    g().UpdateGameState(GameState::EndPlay);
    harness->Frames(37);
    EXPECT_EQ(g().state, GameState::PrePitch);
    EXPECT_FALSE(g().waitLocked);
    EXPECT_EQ(g().PendingWaits(), 1);
    EXPECT_FALSE(g().PitchAllowed());
    harness->Frames(6);
    EXPECT_TRUE(g().PitchAllowed());
}

TEST_F(PitchCalls, ContinuePlayIsTakenOnlyWhileAHomeRunIsShown)
{
    const size_t from = log().entries().size();
    // The game has just opened and no home run is showing, so the call must neither announce a
    // state nor start a wait.
    g().UserContinuePlay();
    EXPECT_TRUE(log().Of("state", from).empty());
    EXPECT_EQ(g().PendingWaits(), 0);
}

}  // namespace
}  // namespace pennantry::game_test
