/*
 * Pitches through the running plate scene and checks when the announced states and cues fall, in
 * ticks counted from the moment the catcher's probe hears the ball. SetUp leaves the machine in
 * PrePitch with an empty log, so the log holds just what the test sets off. Two tests force the
 * draws before pressing the pitch button; the last drives the states directly and looks at the
 * actors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/sprite_renderer.h"
#include "plate_fixture.h"

namespace pennantry::plate_test {
namespace {

using PitchFlightTest = PlateGame;

TEST_F(PitchFlightTest, ACalledStrikeIsCalledAQuarterSecondAfterTheCatchAndThePlayClosesAfterIt)
{
    Mound(3);
    ForceFastball({0, -4.08f});
    actors.pitcher->Pitch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"MidPitch"}));
    app.RunFrames(150);
    ASSERT_GE(catcherProbe->firstTick, 0);
    EXPECT_GE(zoneProbe->firstTick, 0);
    EXPECT_LE(zoneProbe->firstTick, catcherProbe->firstTick);
    const int64_t caught = catcherProbe->firstTick;
    EXPECT_EQ(TickOf("PostPitch") - caught, 90);
    EXPECT_EQ(TickOf("PrePitch") - caught, 510);
    EXPECT_EQ(TickOf("EndPlay") - caught, 510);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"MidPitch", "sound PlayAudioStrike 1", "umpire Strike",
                                                 "overlay FreezeInput", "PostPitch", "PrePitch", "EndPlay"}));
    EXPECT_EQ(gm->strikes, 1);
    EXPECT_EQ(gm->balls, 0);
    EXPECT_EQ(gm->pitches, 1);
}

TEST_F(PitchFlightTest, APitchOffThePlateIsABallAndThePitchButtonIsRefusedUntilThePlayHasClosed)
{
    Mound(3);
    // A location roll of 99 lies above 75, the last roll that goes inside, so the pitch goes
    // outside.
    ForceFastball({0.30f, -4.08f}, 99);
    actors.pitcher->Pitch();
    while (catcherProbe->firstTick < 0) {
        app.RunFrame();
    }
    const int64_t caught = catcherProbe->firstTick;
    EXPECT_LT(zoneProbe->firstTick, 0);
    // Pressed during the wait after the catch and during the end of the play.
    std::vector<GameState> seen;
    for (int frame = 0; frame < 60; ++frame) {
        app.RunFrame();
        if (frame == 3 || frame == 20) {
            // A refused press still announces PrePitch, adding exactly one line, but must not
            // raise the pitch count.
            const size_t before = log.size();
            actors.pitcher->Pitch();
            ASSERT_EQ(log.size(), before + 1) << frame;
            EXPECT_EQ(log.back().second, "PrePitch") << frame;
            seen.push_back(gm->state);
        }
    }
    EXPECT_EQ(gm->balls, 1);
    EXPECT_EQ(gm->strikes, 0);
    EXPECT_EQ(gm->pitches, 1);
    // TickOf finds the first match, and the refused presses have already logged PrePitch, so the
    // close of the play is timed by EndPlay here.
    EXPECT_EQ(TickOf("PostPitch") - caught, 90);
    EXPECT_EQ(TickOf("EndPlay") - caught, 510);
    EXPECT_EQ(TickOf("umpire Ball"), caught + 90);
    // Once the play has closed the button pitches again.
    log.clear();
    actors.pitcher->Pitch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"MidPitch"}));
    EXPECT_EQ(gm->pitches, 2);
}

TEST_F(PitchFlightTest, WithoutFieldersToStandInThePitcherAndCatcherStayAtTheirPlacesThroughAPlay)
{
    engine::Node& catcher = actors.catcher->node();
    const engine::Vec2 spot = catcher.position;
    catcher.position = spot + engine::Vec2{0.1f, 0};
    // The machine already stands in PrePitch, so this also shows that entering the same state
    // again puts the catcher back.
    gm->UpdateGameState(GameState::PrePitch);
    EXPECT_EQ(catcher.position, spot);
    gm->UpdateGameState(GameState::InPlay);
    EXPECT_TRUE(actors.catcherSprite->node().activeSelf());
    EXPECT_TRUE(actors.pitcherSprite->node().activeSelf());
    EXPECT_FALSE(actors.batterSprite->node().activeSelf());  // the batter-runner's place
    gm->UpdateGameState(GameState::EndPlay);
    app.RunFrames(45);  // the end of the play is announced after its wait
    EXPECT_TRUE(actors.batterSprite->node().activeSelf());
}

}  // namespace
}  // namespace pennantry::plate_test
