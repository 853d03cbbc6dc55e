// A runner sliding into second on a ground ball, as drawn over the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/backend/software_canvas.h"
#include "engine/gfx/sprite_renderer.h"
#include "runner_fixture.h"

namespace pennantry::runner_test {
namespace {

TEST_F(RunnerPlay, ARunnerSlidingIntoSecondIsDrawnSliding)
{
    PutOn({1});
    Runner* r = RunnerOn(1);
    LaunchFromThePlate(kGrounder, 20, 6.9f, 8.0f);
    // The slide is read from the animator's flag, so the test does not depend on the frame at
    // which the runner nears the base.
    ASSERT_TRUE(game.RunUntil([r] { return r->animator->GetBool("slide"); }, 5));
    game.Frames(6);
    EXPECT_EQ(r->currentlyRunningTowards, 2);
    // Both the component and its sprite are asserted, since the id is read through them.
    const auto* sprite = r->node().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->sprite, nullptr);
    EXPECT_EQ(sprite->sprite->id, "field.runner.2");

    engine::SoftwareCanvas canvas;
    canvas.Render(game.app());
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "runners";
    std::filesystem::create_directories(dir);
    std::string error;
    // Only the writing of the picture is checked. What it shows is left for a person to judge.
    EXPECT_TRUE(canvas.SavePng((dir / "runner_slide.png").string(), error)) << error;
}

}  // namespace
}  // namespace pennantry::runner_test
