// The umpires' bubbles as drawn: the plate umpire's strike behind the plate,
// and a foul called by all four over the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/software_canvas.h"
#include "engine/scene/node.h"
#include "presentation_fixture.h"

namespace pennantry::presentation_test {
namespace {

// Renders a played game to an in-memory canvas and checks that the umpires' bubbles really appear
// in the pixels. Save draws the current frame, then writes it out as a PNG. ExpectBubbleDrawn
// samples that same canvas at the place the live bubble node reports, so Save has to run first,
// with no frames in between.
class UmpireShots : public PresentationTest {
protected:
    void Save(const std::string& name)
    {
        canvas.Render(harness->app());
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "presentation";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(canvas.SavePng((dir / (name + ".png")).string(), error)) << error;
    }
    // Shown, whole on the canvas, and white inside.
    void ExpectBubbleDrawn(const Umpire& u)
    {
        // A hidden bubble ends this helper here, before its position is used to read a pixel.
        ASSERT_TRUE(u.bubble->ActiveInHierarchy()) << u.node().name();
        const engine::Point2 at = u.bubble->position;
        EXPECT_GE(at.x, 0);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.x + u.bubble->size.x, 1280);
        EXPECT_LE(at.y + u.bubble->size.y, 720);
        // The sample sits 8 pixels in from the left edge at half height.
        const engine::Rgba c = canvas.PixelAt(static_cast<int>(at.x + 8), static_cast<int>(at.y + u.bubble->size.y / 2));
        EXPECT_GT(c.r, 230) << u.node().name();
    }

    engine::SoftwareCanvas canvas;
};

TEST_F(UmpireShots, AStrikeCalledBehindThePlate)
{
    Pitch(true);
    harness->Frames(10);
    Save("umpire_strike");
    ExpectBubbleDrawn(home());
    for (int b = 1; b <= 3; ++b) {
        EXPECT_FALSE(umpires().AtBase(b)->bubble->ActiveInHierarchy()) << "no call at base " << b;
    }
}

TEST_F(UmpireShots, AFoulCalledByAllFourOverTheField)
{
    g().UpdateGameState(GameState::MidPitch);
    harness->Frames(10);
    g().ContactMade(3, 10);
    // The call is made directly on the manager, so the picture doesn't depend on where the contact
    // sends the ball.
    umpires().Foul();
    harness->Frames(8);
    Save("umpire_foul_field");
    for (int b = 1; b <= 4; ++b) {
        ExpectBubbleDrawn(*umpires().AtBase(b));
    }
}

}  // namespace
}  // namespace pennantry::presentation_test
