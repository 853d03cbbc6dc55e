/*
 * Checks the pitcher controller in the running plate scene: how pitches tire the man on the mound,
 * when the bullpen relieves him, what he brings with him, and how his ratings shape the pitch that
 * flies. Fatigue tests call StaminaCheck with chosen pitch counts and throw nothing, while flight
 * tests press the button and run frames. Mound swaps in a copy of the CPU starter, so ratings set
 * there leave the starter himself alone. Draws are forced where a test needs a certain rating,
 * pitch type or aim.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/sprite_renderer.h"
#include "plate_fixture.h"

namespace pennantry::plate_test {
namespace {

// Adds what the fatigue tests share: a bullpen of known strength and a loop that tires the pitcher
// without throwing.
class PitcherTest : public PlateGame {
protected:
    // The CPU bullpen, each reliever as strong as `rating` in all four.
    std::vector<PlayerPtr>& Bullpen(int rating)
    {
        std::vector<PlayerPtr>& pen = gm->matchup->cpuTeam->bullpen;
        for (const PlayerPtr& p : pen) {
            // The list holds shared pointers, so this changes the very players the matchup will
            // send in.
            p->stamina = p->velo = p->control = p->movement = rating;
        }
        return pen;
    }
    // Fatigue checks for every pitch count from `from` until the pitcher changes.
    int PitchUntilChange(int from, int limit = 2000)
    {
        Player* start = actors.pitcher->CurrentPitcher();
        for (int pitches = from; pitches < limit; ++pitches) {
            // The game's own count is kept equal to the one passed in, so a reset of it on a
            // change can be seen afterwards.
            gm->pitches = pitches;
            actors.pitcher->StaminaCheck(pitches);
            if (actors.pitcher->CurrentPitcher() != start) {
                return pitches;
            }
        }
        // No change came before the limit, which itself is not tried.
        return -1;
    }
};

TEST_F(PitcherTest, EveryEighteenthPitchTiresStaminaAndOneDrawnRating)
{
    Mound(6, 6, 6, 4);
    EXPECT_EQ(actors.pitcher->pitchesPerStam, 18);
    // Two steps fall within this test, at 18 and 36: the first draw tires velocity, the second
    // control.
    engine::RulesRandom().Force("pitch.fatigue", {0, 2});
    for (int pitches = 1; pitches <= 17; ++pitches) {
        actors.pitcher->StaminaCheck(pitches);
    }
    auto r = actors.pitcher->ratings();
    EXPECT_EQ(r.gStam, 4);
    actors.pitcher->StaminaCheck(18);
    r = actors.pitcher->ratings();
    EXPECT_EQ(r.gStam, 3);
    EXPECT_EQ(r.gVelo, 5);
    EXPECT_EQ(r.gControl, 6);
    for (int pitches = 19; pitches <= 35; ++pitches) {
        actors.pitcher->StaminaCheck(pitches);
    }
    EXPECT_EQ(actors.pitcher->ratings().gStam, 3);
    actors.pitcher->StaminaCheck(36);
    r = actors.pitcher->ratings();
    EXPECT_EQ(r.gStam, 2);
    EXPECT_EQ(r.gVelo, 5);
    EXPECT_EQ(r.gControl, 5);
    EXPECT_EQ(r.gMovement, 6);
}

TEST_F(PitcherTest, TheTiredStarterGivesWayToTheBullpenInOrderEachRelieverOnce)
{
    std::vector<PlayerPtr>& pen = Bullpen(5);
    ASSERT_GE(pen.size(), 2u);
    const PlayerPtr starter = Mound(4, 4, 4, 4);  // 16 at the start: out below 5
    const int changedAt = PitchUntilChange(1);
    ASSERT_GT(changedAt, 0);
    // The tiring draws are not forced, so the exact count is left open; but ratings drop only on a
    // fatigue step, so the change must land on a multiple of 18.
    EXPECT_EQ(changedAt % 18, 0);
    const auto tired = actors.pitcher->previouslyUsedCPUPitchers;
    ASSERT_EQ(tired.size(), 1u);
    EXPECT_EQ(tired[0], starter);
    EXPECT_EQ(actors.pitcher->player, pen[0]);
    // The count starts again for the reliever, whose first step is then due after 18 pitches of
    // his own.
    EXPECT_EQ(gm->pitches, 0);
    EXPECT_EQ(actors.pitcher->ratings().Sum(), 20);
    EXPECT_NE(gm->matchup->GetPlayerGameStats(pen[0].get()), nullptr);
    // The first reliever tires in turn; the next one comes, never the first again.
    ASSERT_GT(PitchUntilChange(1), 0);
    EXPECT_EQ(actors.pitcher->player, pen[1]);
    EXPECT_EQ(actors.pitcher->previouslyUsedCPUPitchers.size(), 2u);
}

TEST_F(PitcherTest, WithTheBullpenUsedUpTheTiredPitcherStays)
{
    std::vector<PlayerPtr>& pen = Bullpen(5);
    // Listing the relievers as used is enough to bar them, though none has pitched.
    for (const PlayerPtr& p : pen) {
        actors.pitcher->previouslyUsedCPUPitchers.push_back(p);
    }
    const PlayerPtr starter = Mound(4, 4, 4, 4);
    // Counts 1 to 399 hold 22 steps, 18 to 396, by the end of which all four ratings have sunk to
    // their floor of 1.
    EXPECT_EQ(PitchUntilChange(1, 400), -1);
    EXPECT_EQ(actors.pitcher->player, starter);
    EXPECT_EQ(actors.pitcher->ratings().Sum(), 4);
}

class SixInningPitcherTest : public PitcherTest {
protected:
    // The innings must be set in the constructor: SetUp copies them into the league settings
    // before it builds the scene, so a test body would be too late.
    SixInningPitcherTest() { innings = 6; }
};

TEST_F(SixInningPitcherTest, InASixInningGameTheFatigueStepComesEveryFifteenPitches)
{
    EXPECT_EQ(actors.pitcher->pitchesPerStam, 15);
    Mound(6, 6, 6, 6);
    actors.pitcher->StaminaCheck(14);
    EXPECT_EQ(actors.pitcher->ratings().gStam, 6);
    actors.pitcher->StaminaCheck(15);
    EXPECT_EQ(actors.pitcher->ratings().gStam, 5);
}

TEST_F(PitcherTest, ThePitcherTakesHisRatingsSkinAndSideWhenHeComesIn)
{
    const PlayerPtr p = Mound(7, 8, 9, 6);
    p->skinTone = 1;
    p->handedness = Handedness::left;
    // The side and skin were changed after Mound had brought him in, so he is set again for the
    // sprite to take them on.
    actors.pitcher->SetPitcher(p);
    EXPECT_EQ(actors.pitcher->pTotalAttr, 30);
    EXPECT_EQ(actors.pitcher->CurrentPitcher(), p.get());
    EXPECT_EQ(actors.pitcherSprite->material().GetColor("_TargetSkinTone"), engine::Color::From({125, 85, 72, 255}));
    // A left-hander is the same sprite mirrored by a negative x scale.
    EXPECT_FLOAT_EQ(actors.pitcherSprite->node().scale.x, -3);
    p->handedness = Handedness::right;
    actors.pitcher->SetPitcher(p);
    EXPECT_FLOAT_EQ(actors.pitcherSprite->node().scale.x, 3);
}

TEST_F(PitcherTest, APitchIsDrawnFromTheRatingsOfTheManOnTheMound)
{
    Mound(10, 5, 10);
    engine::RulesRandom().Force("pitch.type", {2});
    PitchAndRelease();
    const pitchTraverseTrajectory& f = *actors.pitchFlight;
    EXPECT_EQ(f.pitch_type, 2);
    // Type 2 has the base speed 0.9 and velocity 10 adds 0.6. The resulting 1.5 lies above 1.4 and
    // not above 1.55, hence the 90 to 91 mph below.
    EXPECT_FLOAT_EQ(f.pitchSpeed, 0.9f + 0.6f);
    EXPECT_GE(f.uiPitchSpeed, 90);
    EXPECT_LE(f.uiPitchSpeed, 91);
    // Movement 10 bends a slider through its last break point.
    const engine::Vec2 halfway = park.PitchPosition(PitchType::Slider, park.BreakPoints(PitchType::Slider)[6],
                                                    f.pitch_location, 0.5f);
    while (f.tParam < 0.5f) {
        app.RunFrame();
    }
    // The flight moves in whole frames and may stop past 0.5, so the expected place is worked out
    // from the fraction it really reached.
    const engine::Vec2 there = park.PitchPosition(PitchType::Slider, park.BreakPoints(PitchType::Slider)[6],
                                                  f.pitch_location, f.tParam);
    EXPECT_NEAR((triggers.ball->WorldPosition() - there).Length(), 0, 1e-5f);
    EXPECT_GT((there - halfway).Length(), 0);
}

TEST_F(PitcherTest, InTheDerbyEveryPitchIsAChangeUpAtTheStrikeArea)
{
    actors.pitchFlight->SetDerby(true);
    for (int i = 0; i < 50; ++i) {
        // Outside the derby a roll of 99 would miss the strike area.
        engine::RulesRandom().Force("pitch.location", {99});
        actors.pitchFlight->StartPitch();
        actors.pitchFlight->Stop();
        EXPECT_EQ(actors.pitchFlight->pitch_type, 1);
        EXPECT_TRUE(park.aimStrike.Contains(actors.pitchFlight->pitch_location));
    }
}

TEST_F(PitcherTest, TheFastestPitchIsSeenByTheZoneAndTheBatBeforeTheCatcherTakesIt)
{
    // A velocity-10 fastball down the middle, pitched at every phase of the
    // six frames that hold five steps; each is a called strike.
    Mound(10);
    for (int phase = 0; phase < 6; ++phase) {
        // Waits out the previous play and clears the probes, so a contact from the last pitch
        // cannot pass for one of this pitch.
        UntilPitchAllowed();
        app.RunFrames(phase);
        ForceFastball({0.0f, -4.08f});
        PitchAndRelease();
        EXPECT_FLOAT_EQ(actors.pitchFlight->pitchSpeed, 1.8f);
        app.RunFrames(60);
        ASSERT_GE(catcherProbe->firstStep, 0) << phase;
        EXPECT_GE(batProbe->firstStep, 0) << phase;
        // Equal steps are allowed, since one overlap pass may report both contacts.
        EXPECT_LE(batProbe->firstStep, catcherProbe->firstStep) << phase;
        EXPECT_GE(zoneProbe->firstStep, 0) << phase;
        EXPECT_LE(zoneProbe->firstStep, catcherProbe->firstStep) << phase;
        // The count runs 1, 2, 0, 1, 2, 0: the third strike ends the at-bat and clears it.
        EXPECT_EQ(gm->strikes, phase % 3 == 2 ? 0 : phase % 3 + 1) << phase;
    }
}

}  // namespace
}  // namespace pennantry::plate_test
