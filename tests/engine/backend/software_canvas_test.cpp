#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/backend/software_canvas.h"
#include "engine/backend/window.h"
#include "engine/scene/app.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;

engine::SpriteRef TwoLayerSprite()
{
    auto s = std::make_shared<engine::Sprite>();
    s->id = "test/jersey";
    s->width = 4;
    s->height = 4;
    s->under.assign(16, engine::Rgba{0, 0, 0, 0});
    engine::MaskLayer base{"_TargetJerseyBase", {1, 1, 1, 1}, std::vector<uint8_t>(16, 255), {}};
    s->masks.push_back(base);
    return s;
}

TEST(SoftwareCanvas, DrawsRectanglesAndTintedSpritesWhereTheTreeSays)
{
    engine::App app;
    engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
    ui::AddImage(*canvas, "Red", {10, 10, 100, 100}, {1, 0, 0, 1});
    engine::Material uniform;
    uniform.SetColor("_TargetJerseyBase", {0, 0, 1, 1});
    auto* jersey = ui::AddImage(*canvas, "Jersey", {200, 10, 100, 100}, {1, 1, 1, 1}, TwoLayerSprite());
    jersey->material = &uniform;
    auto* hidden = ui::AddImage(*canvas, "Hidden", {400, 10, 100, 100}, {0, 1, 0, 1});
    hidden->node().SetActive(false);
    app.RunFrame();

    engine::SoftwareCanvas frame;
    frame.Render(app);
    EXPECT_EQ(frame.PixelAt(50, 50), (engine::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(frame.PixelAt(250, 50), (engine::Rgba{0, 0, 255, 255}));
    EXPECT_NE(frame.PixelAt(450, 50).g, 255);

    // A change of the team's colour shows in the next frame.
    uniform.SetColor("_TargetJerseyBase", {0, 1, 0, 1});
    frame.Render(app);
    EXPECT_EQ(frame.PixelAt(250, 50), (engine::Rgba{0, 255, 0, 255}));
}

TEST(SoftwareCanvas, TextDrawsInsideItsRectangle)
{
    engine::App app;
    engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
    ui::AddImage(*canvas, "White", {0, 0, 1280, 720}, {1, 1, 1, 1});
    ui::AddText(*canvas, "Label", {100, 100, 300, 60}, "Hello\nworld", 24);
    engine::SoftwareCanvas frame;
    frame.Render(app);
    int dark = 0;
    int darkOutside = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) {
            const bool isDark = frame.PixelAt(x, y).r < 128;
            const bool inside = x >= 100 && x < 400 && y >= 100 && y < 160;
            (inside ? dark : darkOutside) += isDark ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100);
    EXPECT_EQ(darkOutside, 0);
}

TEST(SoftwareCanvas, SavesAPngOfTheFullCanvas)
{
    engine::App app;
    ui::AddImage(*ui::AddCanvas(app.scene().root(), "Canvas"), "Red", {0, 0, 10, 10}, {1, 0, 0, 1});
    const auto path = std::filesystem::temp_directory_path() / "pennantry_canvas_test.png";
    std::string error;
    ASSERT_TRUE(engine::RenderToPng(app, path.string(), error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    EXPECT_FALSE(engine::RenderToPng(app, "/nonexistent-folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

struct QuitAfter : engine::Component {
    int frames = 0;
    void Update() override
    {
        if (++frames == 3) {
            node().app().Quit();
        }
    }
};

TEST(Window, RunsFramesAndClosesCleanlyWhenTheGameQuits)
{
    // The test environment selects SDL's offscreen driver explicitly.
    engine::App app;
    auto* quitter = app.scene().Add("q")->AddComponent<QuitAfter>();
    EXPECT_EQ(engine::RunWindow(app), 0);
    EXPECT_EQ(quitter->frames, 3);
}

}  // namespace
