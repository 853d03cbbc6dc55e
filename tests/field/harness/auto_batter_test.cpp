// The auto-batter bats like a fair human hitter: most swings well timed,
// every timing of the swing table seen, and most pitches off the plate let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "field/harness/auto_batter.h"
#include "field/harness/auto_player.h"
#include "field/harness/game_shape.h"
#include "field/harness/headless_game.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"

namespace pennantry {
namespace {

// The plate in field units: the bat's area, the zone below it.
PlateView Plate(engine::Vec2 ball)
{
    return {ball, 0.05f, {{-0.04f, -3.93f}, {0.04f, -3.91f}}, {{-0.12f, -4.16f}, {0.12f, -4.0f}}};
}

// How many of `pitches` straight pitches toward `aimX` he swings at.
int SwingsAt(float aimX, int pitches)
{
    AutoBatter batter(7);
    int swings = 0;
    for (int n = 0; n < pitches; ++n) {
        batter.NewPitch();
        // 0.8 s from the release to the zone, seen every frame.
        for (int64_t tick = 0; tick <= 480 && !batter.Decided(); tick += 10) {
            const float t = static_cast<float>(tick) / 480;
            const engine::Vec2 ball{aimX * t, -2.3f - 1.78f * t};
            swings += batter.SwingNow(tick, Plate(ball), false) ? 1 : 0;
        }
    }
    return swings;
}

TEST(AutoBatter, SwingsAtMostPitchesOverThePlateAndChasesAFewOffIt)
{
    constexpr int kPitches = 400;
    EXPECT_GT(SwingsAt(0.0f, kPitches), kPitches * 8 / 10);
    const int chased = SwingsAt(0.30f, kPitches) + SwingsAt(-0.30f, kPitches);
    EXPECT_GT(chased, 0);
    EXPECT_LT(chased, 2 * kPitches / 3);
}

TEST(AutoBatter, MeetsTheBallWithEveryTimingAndMostOftenAPerfectOne)
{
    GameShape shape;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        PlayedGameSetup setup;
        setup.seed = seed;
        setup.innings = 6;
        HeadlessGame game(setup);
        game.Open();
        ASSERT_TRUE(PlayToTheEnd(game, BattingPolicy::Auto, seed, 90 * 60).finished) << seed;
        shape.Add(game.session().league().matchup, game.log());
    }
    const std::array<int, kSwingTimingCount>& t = shape.timings;
    for (size_t k = 0; k < kSwingTimingCount; ++k) {
        EXPECT_GT(t[k], 0) << kSwingTimingNames[k];
    }
    EXPECT_EQ(*std::max_element(t.begin(), t.end()), t[0]) << "PERFECT! the most often";
    EXPECT_GT(t[0] + t[1], t[2] + t[3]) << "good swings outnumber the poor ones";
}

}  // namespace
}  // namespace pennantry
