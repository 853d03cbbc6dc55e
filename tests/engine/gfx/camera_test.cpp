/*
 * Checks the camera's mapping between world units and a 1280 by 720 canvas, and how the current
 * camera is chosen among those in a scene. The fixture builds a scene with a wide main camera and
 * a close hitting camera, and the tests move, hide, disable or destroy them.
 */
#include "engine/gfx/camera.h"

#include <gtest/gtest.h>

#include "engine/scene/app.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LoadSceneNow runs this builder, which fills the pointers below; until then they are
        // null.
        app.RegisterScene("field", [this](Scene& s) {
            mainNode = s.Add("Main Camera");
            mainNode->position = {0, 2};
            mainCamera = mainNode->AddComponent<Camera>(7.5f);
            hittingNode = s.Add("Hitting Camera");
            hittingNode->position = {0, -3};
            hittingCamera = hittingNode->AddComponent<Camera>(1.5f);
            // Starting hidden leaves the main camera as the one candidate.
            hittingNode->SetActive(false);
        });
        app.LoadSceneNow("field");
    }

    App app;
    Node* mainNode = nullptr;
    Node* hittingNode = nullptr;
    Camera* mainCamera = nullptr;
    Camera* hittingCamera = nullptr;
};

TEST_F(CameraTest, MapsTheWorldOntoTheCanvasAndBack)
{
    // 720 pixels over 15 units.
    EXPECT_FLOAT_EQ(mainCamera->PixelsPerUnit(), 48);
    struct Case {
        Point2 world;
        Point2 canvas;
    };
    const Case cases[] = {
        {{0, 2}, {640, 360}},        // the centre
        {{1, 3}, {688, 312}},        // up in the world is up on the canvas
        {{-13.3333f, -5.5f}, {0, 720}},  // the bottom-left corner
    };
    for (const Case& c : cases) {
        const Point2 s = mainCamera->WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.canvas.x, 1e-2f);
        EXPECT_NEAR(s.y, c.canvas.y, 1e-2f);
        const Point2 w = mainCamera->ScreenToWorld(c.canvas);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f);
        EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    }
    // The view's top edge is at 2 + 7.5 = 9.5, between the two heights tried.
    EXPECT_TRUE(mainCamera->Sees({13, 9}));
    EXPECT_FALSE(mainCamera->Sees({0, 9.6f}));
}

TEST_F(CameraTest, MovingTheNodeMovesTheView)
{
    // The camera goes right and down by 0.1, so a fixed point shifts left and up by 0.1 * 48 = 4.8
    // pixels.
    mainNode->position = {0.1f, 1.9f};  // a shake
    const Point2 s = mainCamera->WorldToScreen({0, 2});
    EXPECT_NEAR(s.x, 640 - 4.8f, 1e-3f);
    EXPECT_NEAR(s.y, 360 - 4.8f, 1e-3f);
}

TEST_F(CameraTest, TheShownCameraDrawsAndSwitchingIsShowingAndHiding)
{
    EXPECT_EQ(Camera::Current(app), mainCamera);
    // Before the pitch: the hitting camera on, the main camera off.
    mainNode->SetActive(false);
    hittingNode->SetActive(true);
    EXPECT_EQ(Camera::Current(app), hittingCamera);
    // The camera's size is half the visible height: 720 / (2 * 1.5) = 240.
    EXPECT_FLOAT_EQ(hittingCamera->PixelsPerUnit(), 240);
    // Both on: the higher depth wins, else the newer.
    mainNode->SetActive(true);
    EXPECT_EQ(Camera::Current(app), hittingCamera);
    mainCamera->depth = 1;
    EXPECT_EQ(Camera::Current(app), mainCamera);
    // A disabled component drops out even though its node is active, just as a hidden node does;
    // with neither left, the result is null.
    mainCamera->enabled = false;
    hittingNode->SetActive(false);
    EXPECT_EQ(Camera::Current(app), nullptr);
}

TEST_F(CameraTest, ADestroyedCameraLeavesTheChoice)
{
    app.Destroy(*mainNode);
    // The choice is checked after a frame has run, and the hitting camera is still hidden, so
    // there is none.
    app.RunFrame();
    EXPECT_EQ(Camera::Current(app), nullptr);
    hittingNode->SetActive(true);
    EXPECT_EQ(Camera::Current(app), hittingCamera);
}

}  // namespace
}  // namespace engine
