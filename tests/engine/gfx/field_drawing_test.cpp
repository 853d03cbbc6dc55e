/*
 * Each test builds a small scene in an App, has BuildDrawList turn it into a DrawList, and checks
 * the commands in that list; no pixels are drawn. The expected numbers are canvas pixels, with the
 * centre at (640, 360) and y growing downward, while scene positions have y growing upward. World
 * sprites, canvas widgets and lines go through the same call, so the order of the list is checked
 * as well as the geometry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "engine/ui/draw_tree.h"
#include "engine/ui/widgets.h"

namespace {

// The world side is px / ppu, so Square(20, 40) is half a unit wide and Square(4, 1) is four
// units.
engine::SpriteRef Square(int px, float ppu)
{
    auto s = std::make_shared<engine::Sprite>();
    s->id = "square";
    s->width = px;
    s->height = px;
    s->under.assign(static_cast<size_t>(px * px), engine::Rgba{255, 255, 255, 255});
    s->pixelsPerUnit = ppu;
    return s;
}

// The result points into the list's own storage, so it must be fetched again once the list is
// cleared and rebuilt. Null means that no command has this kind.
const engine::DrawCommand* FirstOf(const engine::DrawList& list, engine::DrawCommand::Kind kind)
{
    for (const auto& c : list.commands()) {
        if (c.kind == kind) {
            return &c;
        }
    }
    return nullptr;
}

TEST(FieldDrawing, SpritesAreSeenThroughTheCameraAndMirroredByNegativeScale)
{
    engine::App app;
    engine::Node* cam = app.scene().Add("Camera");
    cam->position = {10, 0};
    cam->AddComponent<engine::Camera>(3.6f);  // 100 canvas pixels per unit
    engine::Node* ball = app.scene().Add("Ball");
    ball->position = {11, 1};
    ball->scale = {-1, 1};
    ball->AddComponent<engine::SpriteRenderer>()->sprite = Square(20, 40);  // half a unit wide
    engine::DrawList list;
    engine::BuildDrawList(app, list);
    const auto* cmd = FirstOf(list, engine::DrawCommand::Kind::Sprite);
    ASSERT_NE(cmd, nullptr);
    // The ball is one unit right of and above the camera, so its centre is at (740, 260). dest
    // holds the top left corner, half of the 50 pixels further left and up.
    EXPECT_NEAR(cmd->dest.x, 640 + 100 - 25, 0.01);
    EXPECT_NEAR(cmd->dest.y, 360 - 100 - 25, 0.01);
    EXPECT_NEAR(cmd->dest.w, 50, 0.01);
    // The mirroring shows in the flag alone: dest.w above is still a positive 50.
    EXPECT_TRUE(cmd->flipX);

    // A wide camera draws its sprites larger round the same place.
    cam->GetComponent<engine::Camera>()->spriteScale = 2;
    list.Clear();
    engine::BuildDrawList(app, list);
    cmd = FirstOf(list, engine::DrawCommand::Kind::Sprite);
    ASSERT_NE(cmd, nullptr);
    EXPECT_NEAR(cmd->dest.w, 100, 0.01);
    // The corner moves as the sprite grows, so the centres are compared: 690 + 100 / 2 is again
    // 740.
    EXPECT_NEAR(cmd->dest.x + cmd->dest.w / 2, 640 + 100, 0.01);
    EXPECT_NEAR(cmd->dest.y + cmd->dest.h / 2, 360 - 100, 0.01);
}

TEST(FieldDrawing, FieldSortsByOrderAndWidgetsDrawOverIt)
{
    engine::App app;
    // The front sprite is added first, so creation order alone would give the wrong result. The
    // different widths tell the two apart in the list.
    auto* front = app.scene().Add("Front")->AddComponent<engine::SpriteRenderer>();
    front->sprite = Square(2, 1);
    front->sortingOrder = 5;
    auto* back = app.scene().Add("Back")->AddComponent<engine::SpriteRenderer>();
    back->sprite = Square(4, 1);
    back->sortingOrder = -1;
    engine::ui::AddImage(*engine::ui::AddCanvas(app.scene().root(), "Canvas"), "Panel", {0, 0, 10, 10}, {1, 0, 0, 1});
    engine::DrawList list;
    engine::BuildDrawList(app, list);
    ASSERT_EQ(list.commands().size(), 3u);
    // With no camera in this scene one unit comes out as one canvas pixel, so the widths are those
    // of the squares.
    EXPECT_EQ(list.commands()[0].dest.w, 4.0f);
    EXPECT_EQ(list.commands()[1].dest.w, 2.0f);
    EXPECT_EQ(list.commands()[2].kind, engine::DrawCommand::Kind::Rect);
}

TEST(FieldDrawing, LineOnACanvasFollowsItsPointsInCanvasPixels)
{
    engine::App app;
    engine::Node* pad = engine::ui::AddGroup(*engine::ui::AddCanvas(app.scene().root(), "Canvas"), "Pad", {100, 200, 300, 100});
    auto* line = pad->AddComponent<engine::LineRenderer>();
    line->AddPoint({0, 0});
    // A single point gives nothing to connect, so no Line command may appear yet.
    engine::DrawList none;
    engine::BuildDrawList(app, none);
    EXPECT_EQ(FirstOf(none, engine::DrawCommand::Kind::Line), nullptr);
    line->AddPoint({50, 20});
    line->AddPoint({80, 10});
    engine::DrawList list;
    engine::BuildDrawList(app, list);
    const auto* cmd = FirstOf(list, engine::DrawCommand::Kind::Line);
    ASSERT_NE(cmd, nullptr);
    ASSERT_EQ(cmd->points.size(), 3u);
    // Points count from the group's corner: (100, 200) + (50, 20) = (150, 220).
    EXPECT_EQ(cmd->points[1], (engine::Point2{150, 220}));
    EXPECT_EQ(line->positionCount(), 3u);
}

}  // namespace
