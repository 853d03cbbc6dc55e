/*
 * Plays a headless game up to its first pitch and collects the ids of the sprites the ball shows.
 * Before the pitch there must be a single drawing; after the release all the spin drawings must
 * turn up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/field_figures.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/harness/headless_game.h"

namespace pennantry {
namespace {

// The ball's drawings over `frames` frames of the game.
std::set<std::string> BallDrawings(HeadlessGame& game, const engine::Node& ball, int frames)
{
    // A set, so a drawing that comes round again counts once.
    std::set<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        game.Frames(1);
        seen.insert(ball.GetComponent<engine::SpriteRenderer>()->sprite->id);
    }
    return seen;
}

TEST(BallSpin, TheSeamsRestInTheHandAndTurnOnThePitchsWay)
{
    PlayedGameSetup setup;
    setup.seed = 3;
    setup.innings = 6;
    setup.userHome = false;  // at the plate first
    HeadlessGame game(setup);
    game.Open();
    const engine::Node& ball = game.app().scene().Require("Ballpark/BallParent/Ball");
    ASSERT_TRUE(game.RunUntil([&] { return game.game().PitchAllowed(); }, 30));
    EXPECT_EQ(BallDrawings(game, ball, 10).size(), 1u) << "before the pitch";

    ASSERT_TRUE(game.Press(game_controls::kPitch));
    ASSERT_TRUE(game.RunUntil([&] { return ball.ActiveInHierarchy(); }, 3)) << "the release";
    // Twice as many frames as drawings, so the whole turn still fits if each drawing lasts two
    // frames.
    EXPECT_EQ(BallDrawings(game, ball, 2 * art::kBallSpinFrames).size(), static_cast<size_t>(art::kBallSpinFrames));
}

}  // namespace
}  // namespace pennantry
