/*
 * Builds small scenes, renders them in memory and reads single pixels back, to check that widgets,
 * masked sprites and text land where the scene tree puts them. Colours come from materials that
 * may change between two renders of the same canvas object, so several tests render twice. The
 * last tests write a PNG and run the real window loop until a component quits it.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/software_canvas.h"
#include "engine/backend/window.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;

// The layer beneath is fully transparent and the one mask covers all 16 pixels, so what shows is
// the material's colour for that mask.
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
    // The image keeps its place in the tree but must not be drawn.
    hidden->node().SetActive(false);
    app.RunFrame();

    engine::SoftwareCanvas frame;
    frame.Render(app);
    EXPECT_EQ(frame.PixelAt(50, 50), (engine::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(frame.PixelAt(250, 50), (engine::Rgba{0, 0, 255, 255}));
    // Compares green alone, so the test does not depend on the background colour.
    EXPECT_NE(frame.PixelAt(450, 50).g, 255);

    // A change of the team's colour shows in the next frame.
    uniform.SetColor("_TargetJerseyBase", {0, 1, 0, 1});
    // The same canvas object renders again, so nothing it keeps from the first render may hide the
    // new colour.
    frame.Render(app);
    EXPECT_EQ(frame.PixelAt(250, 50), (engine::Rgba{0, 255, 0, 255}));
}

// A fielder 4 pixels square: the jersey on top, the skin below.
engine::SpriteRef FielderSprite()
{
    auto s = std::make_shared<engine::Sprite>();
    s->id = "test/fielder";
    s->width = 4;
    s->height = 4;
    // At 10 pixels per unit the sprite is 0.4 units wide, which is 40 canvas pixels under the
    // test's cameras.
    s->pixelsPerUnit = 10;
    s->under.assign(16, engine::Rgba{0, 0, 0, 0});
    // Rows are 4 wide and start at the top, so the first 8 entries are the upper two rows. The two
    // masks complement each other and no pixel belongs to both.
    std::vector<uint8_t> top(16, 0);
    std::fill(top.begin(), top.begin() + 8, 255);
    std::vector<uint8_t> bottom(16, 255);
    std::fill(bottom.begin(), bottom.begin() + 8, 0);
    s->masks.push_back({"_TargetJerseyBase", {1, 1, 1, 1}, top, {}});
    s->masks.push_back({"_TargetSkinTone", {1, 1, 1, 1}, bottom, {}});
    return s;
}

TEST(SoftwareCanvas, EachRecolouredFieldSpriteKeepsItsOwnColours)
{
    engine::App app;
    // The canvas is 720 high and 3.6 is half the height in view: 720 / 7.2 = 100.
    app.scene().Add("Camera")->AddComponent<engine::Camera>(3.6f);  // 100 canvas pixels per unit
    engine::Material jersey;
    jersey.SetColor("_TargetJerseyBase", {0, 0, 1, 1});
    auto fielder = [&](const char* name, float x, engine::Color skin) {
        engine::Node* n = app.scene().Add(name);
        n->position = {x, 0};
        auto* r = n->AddComponent<engine::SpriteRenderer>();
        r->sprite = FielderSprite();
        // The jersey material is shared by both fielders, while a colour set through material()
        // stays with this renderer. The last check of the test confirms that the shared one never
        // receives a skin tone.
        r->SetSharedMaterial(&jersey);
        r->material().SetColor("_TargetSkinTone", skin);
    };
    fielder("First", -2, {1, 0, 0, 1});
    fielder("Second", 2, {0, 0, 0, 1});
    app.RunFrame();
    engine::SoftwareCanvas frame;
    frame.Render(app);
    // Canvas x 440 and 840; the jersey rows above y 360, the skin below.
    EXPECT_EQ(frame.PixelAt(440, 350), (engine::Rgba{0, 0, 255, 255}));
    // World x 2 lies 200 pixels right of the centre: 640 + 200 = 840.
    EXPECT_EQ(frame.PixelAt(840, 350), (engine::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(frame.PixelAt(440, 370), (engine::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(frame.PixelAt(840, 370), (engine::Rgba{0, 0, 0, 255}));
    EXPECT_FALSE(jersey.GetColor("_TargetSkinTone").has_value());

}

TEST(SoftwareCanvas, AMaterialReplacedInPlaceShowsItsNewColours)
{
    // A league loaded from a save assigns every team's uniform anew: the same
    // material object, as many colours set as before, other colours.
    engine::App app;
    app.scene().Add("Camera")->AddComponent<engine::Camera>(3.6f);
    engine::Material jersey;
    jersey.SetColor("_TargetJerseyBase", {0, 0, 1, 1});
    auto* r = app.scene().Add("Fielder")->AddComponent<engine::SpriteRenderer>();
    r->sprite = FielderSprite();
    r->SetSharedMaterial(&jersey);
    app.RunFrame();
    engine::SoftwareCanvas frame;
    frame.Render(app);
    EXPECT_EQ(frame.PixelAt(640, 350), (engine::Rgba{0, 0, 255, 255}));
    engine::Material loaded;
    loaded.SetColor("_TargetJerseyBase", {1, 0, 0, 1});
    // Assignment keeps the object's address, which the renderer holds. Noticing a change by
    // address or by number of colours would miss this one.
    jersey = loaded;
    frame.Render(app);
    EXPECT_EQ(frame.PixelAt(640, 350), (engine::Rgba{255, 0, 0, 255}));
}

TEST(SoftwareCanvas, TextDrawsInsideItsRectangle)
{
    engine::App app;
    engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
    // A white ground makes every pixel with red below 128 part of the text.
    ui::AddImage(*canvas, "White", {0, 0, 1280, 720}, {1, 1, 1, 1});
    ui::AddText(*canvas, "Label", {100, 100, 300, 60}, "Hello\nworld", 24);
    engine::SoftwareCanvas frame;
    frame.Render(app);
    int dark = 0;
    int darkOutside = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) {
            // Only the top left 600 by 300 is scanned, which surrounds the label's rectangle on
            // all sides.
            const bool isDark = frame.PixelAt(x, y).r < 128;
            const bool inside = x >= 100 && x < 400 && y >= 100 && y < 160;
            (inside ? dark : darkOutside) += isDark ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100);
    // Both lines must fit: a second line that ran below y 160 would be counted here.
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
    // The picture has the size of the whole canvas, not of the 10 by 10 image drawn on it.
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    // A folder that does not exist must give false and a message, not an exception.
    EXPECT_FALSE(engine::RenderToPng(app, "/nonexistent-folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

// Asks the app to quit in its third update. The test for equality makes that request once, even if
// more frames followed.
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
    // The test environment selects SDL's offscreen driver and software rendering.
    engine::App app;
    auto* quitter = app.scene().Add("q")->AddComponent<QuitAfter>();
    EXPECT_EQ(engine::RunWindow(app), 0);
    // Exactly 3 also shows that no further frame runs after the one that quits.
    EXPECT_EQ(quitter->frames, 3);
}

}  // namespace
