/*
 * Plays swings through the plate scene and checks what contact does to the batter, the log, the
 * catch and the tossed bat. The sweep test lets real pitches fly and shifts the moment of the
 * swing; others release a pitch, stop its flight and put the ball on the bat or the catcher by
 * hand, which fixes where the touch happens. The batter's hitOnFrame links the parts: it counts
 * physics steps since the hitbox opened and decides the timing text and the weights for the kind
 * of hit. Some tests set that state directly to leave out the animation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "field/plate/bat_flip.h"
#include "plate_fixture.h"

namespace pennantry::plate_test {
namespace {

using swing_rules::DetermineBatterAttrImpact;
using swing_rules::HitKindFor;
using swing_rules::TimingWeights;

class SwingTest : public PlateGame {
protected:
    // Notes the steps done when the swing's animation opens the hitbox.
    void WatchOpening()
    {
        BatterController* b = actors.batter;
        // The handler notes the step count first and then opens the hitbox itself, so the first
        // step counted is the one after this moment.
        b->animator->BindEvent("activateHitbox", [this, b] {
            opened = app.clock().steps();
            b->activateHitbox();
        });
    }
    // TickOf gives a negative value for an entry that isn't in the log.
    bool Heard(const std::string& what) const { return TickOf(what) >= 0; }

    // Stays -1 while the hitbox hasn't opened; the sweep sets it back before each pitch.
    int64_t opened = -1;
};

TEST_F(SwingTest, ASwingWhoseHitboxOpenedKStepsBeforeThePitchMetItIsTimedKWithTheKindOfItsTable)
{
    // One fastball after another down the middle (it meets the bat some 44
    // frames after the release), the swing pressed one frame later each time;
    // each contact ends the at-bat and the next batter comes up.
    WatchOpening();
    std::set<int> timings;
    // Three sweeps, the pitch each time a frame later in the six frames that
    // hold five steps, so every count of steps is reached.
    for (int sweep = 0; sweep < 33; ++sweep) {
        // The remainder picks the press, 34 to 44 frames after the release, and the quotient the
        // shift of 0 to 2 frames. Sweep 25, for instance, waits 2 frames and presses after 37.
        const int pressAfter = 34 + sweep % 11;
        UntilPitchAllowed();
        app.RunFrames(sweep / 11);
        Mound(3);
        ForceFastball({0, -4.08f});
        // Steps of 37 spread the forced draws over the range and wrap at 1000: sweep 27 draws 999
        // and sweep 28 draws 36.
        const int r = 37 * sweep % 1000;
        engine::RulesRandom().Force("swing.kind", {static_cast<double>(r)});
        opened = -1;
        // Without this, Heard would find the entries of the pitch before.
        log.clear();
        PitchAndRelease();
        app.RunFrames(pressAfter);
        actors.batter->Swing();
        // Read before the contact, because the next batter, with a rating of his own, comes up
        // after it.
        const int hit = actors.batter->player->hit;
        for (int frame = 0; frame < 40 && !Heard("InPlay"); ++frame) {
            app.RunFrame();
        }
        ASSERT_TRUE(Heard("InPlay")) << pressAfter;
        ASSERT_GE(batProbe->firstStep, 0);
        // The window counts the steps from the opening to the contact's pass,
        // that pass included; a contact before the opening is timed 0.
        const int64_t counted = opened < 0 ? 0 : batProbe->firstStep + 1 - opened;
        const int k = static_cast<int>(std::clamp<int64_t>(counted, 0, 5));
        EXPECT_EQ(actors.batter->hitOnFrame, k) << pressAfter;
        const int kind = HitKindFor(r, DetermineBatterAttrImpact(hit, TimingWeights(k)));
        EXPECT_EQ(actors.batter->hitTrajectory, kind) << pressAfter;
        EXPECT_TRUE(Heard("ball Contact " + std::to_string(kind) + " " + std::to_string(k))) << pressAfter;
        EXPECT_TRUE(Heard(std::string("text ") + swing_rules::GetHitTiming(k))) << pressAfter;
        EXPECT_FALSE(Heard("PostPitch")) << pressAfter;
        timings.insert(k);
    }
    // Shows that the sweep really reached each count; otherwise the checks in the loop could pass
    // on a few timings alone.
    EXPECT_EQ(timings, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SwingTest, TheHitboxGrowsForFiveCountedStepsAndNoMore)
{
    const engine::Point2 before = actors.batter->HitboxSize();
    PitchAndRelease();
    // Opens the hitbox by hand and marks the swing as made, so the count doesn't wait for the
    // animation.
    actors.batter->activateHitbox();
    actors.batter->didSwing = true;
    app.RunFrames(3);  // two or three steps
    EXPECT_GE(actors.batter->hitOnFrame, 2);
    EXPECT_LE(actors.batter->hitOnFrame, 3);
    // Nine frames in all hold seven or eight steps, more than the five that count.
    app.RunFrames(6);
    EXPECT_EQ(actors.batter->hitOnFrame, 5);
    EXPECT_STREQ(actors.batter->GetHitTiming(), "BAD!");
    const engine::Point2 grown = actors.batter->HitboxSize();
    // The growth compounds with each counted step: five steps make the box about 1.34 times as
    // wide and 1.54 times as high.
    EXPECT_NEAR(grown.x, before.x * std::pow(1.06f, 5.0f), 1e-6f);
    EXPECT_NEAR(grown.y, before.y * std::pow(1.09f, 5.0f), 1e-6f);
}

TEST_F(SwingTest, TheHitRatingSizesTheFirstPitchAndTheDifficultyEveryOneAfterAPlay)
{
    Player* batter = actors.batter->player;
    ASSERT_NE(batter, nullptr);
    for (int hit : {1, 10}) {
        batter->hit = hit;
        actors.batter->SetBatter(batter);
        const float f = hit == 1 ? 0.8f : 1.1f;
        EXPECT_FLOAT_EQ(actors.batter->HitboxSize().x, f * 0.025f) << hit;
        EXPECT_FLOAT_EQ(actors.batter->HitboxSize().y, f * 0.007f) << hit;
    }
    for (auto [difficulty, f] : {std::pair{PennantrySettings::Difficulty::easy, 1.2f},
                                 std::pair{PennantrySettings::Difficulty::hard, 0.8f}}) {
        // The batter still has rating 10 from the loop above, yet the easy width is 1.2 * 0.025 =
        // 0.03. The difficulty's factor thus replaces the rating's 1.1 and isn't multiplied with
        // it.
        actors.batter->difficultyMod = swing_rules::DifficultyHitboxFactor(difficulty);
        actors.batter->ResetBatter();
        EXPECT_FLOAT_EQ(actors.batter->HitboxSize().x, f * 0.025f);
        EXPECT_FLOAT_EQ(actors.batter->HitboxSize().y, f * 0.007f);
    }
    EXPECT_NEAR(1.2f * 0.025f, 0.03f, 1e-7f);
    EXPECT_NEAR(0.8f * 0.007f, 0.0056f, 1e-7f);
}

// The place where one ball touches the bat's hitbox and the catcher's box.
constexpr engine::Vec2 kBatAndCatcher{0, -3.965f};

TEST_F(SwingTest, APitchReachingTheBatAndTheCatcherInOnePassIsTheBatters)
{
    // The test depends on the bat's collider coming before the catcher's in sequence. Checking it
    // first makes a changed build order of the scene fail here, with a clear cause.
    ASSERT_LT(triggers.batter->GetComponent<engine::Collider2D>()->sequence(),
              triggers.catcher->GetComponent<engine::Collider2D>()->sequence());
    PitchAndRelease();
    // With the flight stopped, the ball stays where the test puts it.
    actors.pitchFlight->Stop();
    actors.batter->Swing();
    triggers.ball->position = kBatAndCatcher;
    app.RunFrames(2);
    // Proves that both touches fell in the same step, so the order within one pass decided the
    // play.
    EXPECT_EQ(batProbe->firstStep, catcherProbe->firstStep);
    EXPECT_TRUE(actors.batter->ballHit);
    EXPECT_EQ(actors.batter->hitOnFrame, 0);
    EXPECT_STREQ(actors.batter->GetHitTiming(), "PERFECT!");
    EXPECT_TRUE(Heard("InPlay"));
    // The test below sees PostPitch within 12 frames of the same touch without a swing, so 30
    // quiet frames show that the catch was dropped.
    app.RunFrames(30);
    EXPECT_FALSE(Heard("PostPitch"));
}

TEST_F(SwingTest, WithoutASwingTheSamePitchIsTheCatchers)
{
    PitchAndRelease();
    actors.pitchFlight->Stop();
    triggers.ball->position = kBatAndCatcher;
    app.RunFrames(12);
    EXPECT_FALSE(actors.batter->ballHit);
    EXPECT_FALSE(Heard("InPlay"));
    EXPECT_EQ(TickOf("PostPitch") - catcherProbe->firstTick, 90);
}

TEST_F(SwingTest, ABallMeetingTheBatOnceThePitchIsCaughtIsNoContact)
{
    PitchAndRelease();
    actors.pitchFlight->Stop();
    triggers.ball->position = park.catcherSpot;
    app.RunFrames(2);
    ASSERT_GE(catcherProbe->firstTick, 0);
    // Swung late, the ball taken back through the bat while the call waits.
    actors.batter->Swing();
    triggers.ball->position = kBatAndCatcher + engine::Vec2{0, 0.02f};
    app.RunFrames(2);
    // The ball did touch the hitbox, so the missing contact comes from the catch and not from a
    // ball that went by.
    ASSERT_GE(batProbe->firstStep, 0);
    EXPECT_FALSE(actors.batter->ballHit);
    EXPECT_FALSE(Heard("InPlay"));
}

TEST_F(SwingTest, ASecondTouchOfTheSamePitchIsNoSecondContact)
{
    PitchAndRelease();
    actors.pitchFlight->Stop();
    actors.batter->Swing();
    triggers.ball->position = kBatAndCatcher + engine::Vec2{0, 0.02f};
    app.RunFrames(2);
    ASSERT_TRUE(actors.batter->ballHit);
    const size_t contacts = log.size();
    gm->state = GameState::MidPitch;  // as if the play had not begun
    // The ball has to leave the hitbox for its return to be a new touch. With the state back at
    // MidPitch, the state alone no longer explains why that touch is ignored.
    triggers.ball->position = {2, 2};
    app.RunFrames(2);
    triggers.ball->position = kBatAndCatcher + engine::Vec2{0, 0.02f};
    app.RunFrames(2);
    EXPECT_EQ(log.size(), contacts);
}

TEST_F(SwingTest, AContactTossesTheBatWhichLiesStillOnceItReachesItsGround)
{
    engine::Node* bat = actors.batFlip->bat_go;
    EXPECT_FALSE(bat->activeSelf());
    PitchAndRelease();
    actors.pitchFlight->Stop();
    actors.batter->Swing();
    triggers.ball->position = kBatAndCatcher + engine::Vec2{0, 0.02f};
    app.RunFrames(2);
    ASSERT_TRUE(actors.batter->ballHit);
    EXPECT_TRUE(bat->activeSelf());
    const float thrownFrom = bat->WorldPosition().y;
    int frames = 0;
    // The bat turns inactive once it lies still; the limit keeps a bat that never lands from
    // hanging the test.
    while (bat->activeSelf() && frames < 120) {
        app.RunFrame();
        ++frames;
    }
    EXPECT_FALSE(bat->activeSelf());
    EXPECT_LT(bat->WorldPosition().y, thrownFrom);
    // Stopped within a step's fall of the ground's top edge.
    EXPECT_LT(bat->WorldPosition().y, park.batGround.Bounds().max.y + 0.05f);
    EXPECT_EQ(actors.batFlip->bat->velocity(), (engine::Point2{}));
}

TEST_F(SwingTest, InTheDerbyALateSwingIsAlwaysAFlyBallAndAnEarlyOneALineDrive)
{
    actors.batter->derby = true;
    // Draws from both ends and the middle give the same kind, so in the derby the timing decides
    // alone. Frames 2 and 3 are the two sides of the border.
    for (int r : {0, 500, 999}) {
        for (int frame : {0, 2, 3, 5}) {
            engine::RulesRandom().Force("swing.kind", {static_cast<double>(r)});
            actors.batter->hitOnFrame = frame;
            actors.batter->CalculateHit();
            EXPECT_EQ(actors.batter->hitTrajectory, frame >= 3 ? swing_rules::kFlyBall : swing_rules::kLineDrive);
        }
    }
}

}  // namespace
}  // namespace pennantry::plate_test
