// Pitches thrown by the pitch button of a game scene on the headless
// harness: the delivery, the flight and the catch are the plate's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_probe.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/harness/headless_game.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"

namespace pennantry::plate_test {
namespace {

class RealPitchTest : public ::testing::Test {
protected:
    RealPitchTest() : harness(GameSetup())
    {
        harness.onBuilt = [this](engine::Scene& scene) {
            catcher = scene.Require("Ballpark/Catcher").AddComponent<BallProbe>();
        };
        harness.Open();
    }
    static PlayedGameSetup GameSetup()
    {
        PlayedGameSetup s;
        s.seed = 5;
        s.userHome = false;
        return s;
    }
    // The next pitch: a fastball aimed at `aim`, in the strike area (r 0)
    // or off the plate outside (r 99).
    void Force(engine::Vec2 aim, int location)
    {
        harness.Force("pitch.type", {0});
        harness.Force("pitch.location", {static_cast<double>(location)});
        harness.Force("pitch.aim_x", {aim.x});
        harness.Force("pitch.aim_y", {aim.y});
    }
    // The states and calls from `from` on, each with its tick from `zero`.
    std::vector<std::string> Since(size_t from, int64_t zero)
    {
        std::vector<std::string> out;
        const auto& e = harness.log().entries();
        for (size_t k = from; k < e.size(); ++k) {
            if (e[k].kind == "state" || e[k].kind == "umpire") {
                out.push_back(std::to_string(e[k].tick - zero) + " " + e[k].kind + " " + e[k].what);
            }
        }
        return out;
    }

    HeadlessGame harness;
    BallProbe* catcher = nullptr;
};

TEST_F(RealPitchTest, APitchedStrikeAndBallAreCalledAfterTheCatchAndTheButtonWaitsForTheEndOfThePlay)
{
    ASSERT_EQ(harness.game().state, GameState::PrePitch);
    for (const bool strike : {true, false}) {
        Force(strike ? engine::Vec2{0, -4.08f} : engine::Vec2{0.30f, -4.08f}, strike ? 0 : 99);
        catcher->Clear();
        const size_t from = harness.log().entries().size();
        const int64_t pressed = harness.app().clock().ticks();
        ASSERT_TRUE(harness.Press(game_controls::kPitch));
        ASSERT_TRUE(harness.RunUntil([this] { return catcher->firstTick >= 0; }, 3));
        const int64_t caught = catcher->firstTick;
        // The delivery releases at 0.5 s; the flight is 0.55 to 0.9 s.
        EXPECT_GT(caught - pressed, 600);
        EXPECT_LT(caught - pressed, 900);
        // During the call's wait and the end of the play the button is away.
        harness.Frames(3);
        EXPECT_FALSE(harness.Press(game_controls::kPitch));
        harness.Frames(20);
        EXPECT_FALSE(harness.Press(game_controls::kPitch));
        ASSERT_TRUE(harness.RunUntil([this] { return harness.game().PitchAllowed(); }, 3));
        const std::string call = strike ? "Strike" : "Ball";
        const std::string pitchAt = std::to_string(pressed + 10 - caught);
        EXPECT_EQ(Since(from, caught),
                  (std::vector<std::string>{pitchAt + " state MidPitch", "90 umpire " + call, "90 state PostPitch",
                                            "510 state PrePitch", "510 state EndPlay"}))
            << harness.log().Text(from);
    }
    EXPECT_EQ(harness.game().strikes, 1);
    EXPECT_EQ(harness.game().balls, 1);
    EXPECT_EQ(harness.game().pitches, 2);
}

TEST_F(RealPitchTest, ASwingPressedAsThePitchArrivesMeetsItAndTheAtBatEndsThroughTheMachine)
{
    Force({0, -4.08f}, 0);
    harness.Force("swing.kind", {500});
    harness.Force("ball.direction", {55});
    Player* first = BatterController::Instance->player;
    ASSERT_TRUE(harness.Press(game_controls::kPitch));
    const pitchTraverseTrajectory& flight = *pitchTraverseTrajectory::Instance;
    ASSERT_TRUE(harness.RunUntil([&] { return flight.InFlight() && flight.tParam >= 0.8f; }, 2));
    const size_t from = harness.log().entries().size();
    ASSERT_TRUE(harness.Press(game_controls::kSwing));
    ASSERT_TRUE(harness.RunUntil([this] { return BatterController::Instance->ballHit; }, 1));
    const BatterController& b = *BatterController::Instance;
    const int at = harness.log().Find("state", "InPlay", from);
    ASSERT_GE(at, 0);
    const int64_t contact = harness.log().entries()[static_cast<size_t>(at)].tick;
    const std::string kind = std::to_string(b.hitTrajectory) + " " + std::to_string(b.hitOnFrame);
    const std::string timing = b.GetHitTiming();
    ASSERT_TRUE(harness.RunUntil([this] { return harness.game().PitchAllowed(); }, 30));
    EXPECT_EQ(harness.log().Count("ball", "Contact " + kind), 1);
    EXPECT_GE(harness.log().Find("text", timing, from), 0);
    // The batted ball flies to centre field; the at-bat ends once it lies still.
    const std::vector<std::string> states = Since(from, contact);
    ASSERT_GE(states.size(), 5u) << harness.log().Text(from);
    EXPECT_EQ(states.front(), "0 state InPlay");
    EXPECT_NE(states.back().find("state EndPlay"), std::string::npos) << harness.log().Text(from);
    EXPECT_GE(harness.log().Find("state", "EndAtBat", from), 0) << harness.log().Text(from);
    EXPECT_NE(BatterController::Instance->player, first);
    EXPECT_FALSE(BatterController::Instance->ballHit);
}

}  // namespace
}  // namespace pennantry::plate_test
