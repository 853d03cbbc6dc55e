/*
 * Checks the button that swaps between two sprites, in its two forms. A push button shows the
 * pressed sprite only while the pointer is down and leaves isPressed false; a toggle flips
 * isPressed when the pointer goes down and keeps it after the release. The fixture builds one of
 * each on a canvas, and the tests work them through the driver, comparing the shown sprite's id
 * with the button's own.
 */
#include <gtest/gtest.h>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/widgets.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"

namespace {

class ButtonPressedTest : public ::testing::Test {
protected:
    // The driver works on app, so app has to be declared before it.
    ButtonPressedTest() : driver(app)
    {
        app.Instantiate([&] {
            canvas = engine::ui::AddCanvas(app.scene().root(), "Canvas");
            // The last argument picks the form: false for a push button, true for a toggle.
            push = pennantry::AddTwoSpriteButton(*canvas, "Push", {0, 0, 100, 50}, false);
            toggle = pennantry::AddTwoSpriteButton(*canvas, "Toggle", {0, 100, 100, 50}, true);
        });
    }
    std::string Shown(const char* path) { return driver.ReadSprite(path); }

    engine::App app;
    engine::TestDriver driver;
    engine::Node* canvas = nullptr;
    pennantry::buttonPressed* push = nullptr;
    pennantry::buttonPressed* toggle = nullptr;
};

TEST_F(ButtonPressedTest, StartsReleasedWithTheUnpressedSprite)
{
    EXPECT_FALSE(toggle->isPressed);
    EXPECT_EQ(Shown("Canvas/Toggle"), toggle->unpressed->id);
    EXPECT_EQ(Shown("Canvas/Push"), push->unpressed->id);
}

TEST_F(ButtonPressedTest, PushButtonShowsPressedOnlyWhileHeldAndNeverLatches)
{
    // TryPress leaves the pointer down until Release, so the held state can be looked at in
    // between.
    ASSERT_TRUE(driver.TryPress("Canvas/Push"));
    EXPECT_EQ(Shown("Canvas/Push"), push->pressed->id);
    EXPECT_FALSE(push->isPressed);
    driver.Release();
    EXPECT_EQ(Shown("Canvas/Push"), push->unpressed->id);
    EXPECT_FALSE(push->isPressed);
}

TEST_F(ButtonPressedTest, ToggleFlipsOnPressAndTwiceReturnsToReleased)
{
    // A click is a press and a release together and must flip the toggle once, not twice.
    driver.Click("Canvas/Toggle");
    EXPECT_TRUE(toggle->isPressed);
    EXPECT_EQ(Shown("Canvas/Toggle"), toggle->pressed->id);
    driver.Click("Canvas/Toggle");
    EXPECT_FALSE(toggle->isPressed);
    EXPECT_EQ(Shown("Canvas/Toggle"), toggle->unpressed->id);
}

TEST_F(ButtonPressedTest, ToggleChangesOnPointerDownAndIgnoresTheRelease)
{
    ASSERT_TRUE(driver.TryPress("Canvas/Toggle"));
    EXPECT_TRUE(toggle->isPressed);
    driver.Release();
    EXPECT_TRUE(toggle->isPressed);
    EXPECT_EQ(Shown("Canvas/Toggle"), toggle->pressed->id);
}

TEST_F(ButtonPressedTest, RadioGroupKeepsOneChosen)
{
    auto* other =
        app.Instantiate([&] { return pennantry::AddTwoSpriteButton(*canvas, "Other", {0, 200, 100, 50}, true); });
    // The test plays the part of the group's owner and sets each button itself. These calls set a
    // state rather than flip it, so the last call on each button decides how it ends.
    toggle->SetPressed();
    other->SetUnpressed();
    other->SetPressed();
    toggle->SetUnpressed();
    EXPECT_FALSE(toggle->isPressed);
    EXPECT_TRUE(other->isPressed);
    EXPECT_EQ(Shown("Canvas/Other"), other->pressed->id);
    EXPECT_EQ(Shown("Canvas/Toggle"), toggle->unpressed->id);
}

}  // namespace
