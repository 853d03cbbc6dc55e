/*
 * The TestDriver itself is under test here: it must refuse a click, a scroll or a text entry that
 * a real pointer could not carry out, and say why in lastError. Each test builds widgets on the
 * fixture's canvas, some of them covered, masked, hidden or switched off, and checks both the
 * refusals and what gets through. The button handlers count or list the presses that really
 * arrived.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/layout.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;

class Driver : public ::testing::Test {
protected:
    Driver() : driver(app) { canvas = ui::AddCanvas(app.scene().root(), "Canvas"); }

    // The click must come first, as it sets the message that is searched; if the click goes
    // through, the message is not looked at and the result is false.
    bool Refused(std::string_view path, std::string_view reason)
    {
        return !driver.TryClick(path) && driver.lastError().find(reason) != std::string::npos;
    }

    engine::App app;
    engine::TestDriver driver;
    engine::Node* canvas = nullptr;
    int clicks = 0;
};

TEST_F(Driver, AClickReachesOnlyWhatAPointerAtTheWidgetsCentreWouldPress)
{
    auto count = [this] { ++clicks; };
    ui::AddButton(*canvas, "Covered", {0, 0, 200, 100}, "", count);
    // Added after the button, so it lies on top and covers the button's centre at (100, 50).
    ui::AddImage(*canvas, "Panel", {0, 0, 400, 400}, {0, 0, 0, 1});
    engine::Node* masked = ui::AddGroup(*canvas, "Masked", {500, 0, 100, 100});
    masked->AddComponent<engine::Mask>();
    // The masked group is 100 high and this button begins 150 down, so no part of it shows.
    ui::AddButton(*masked, "Outside", {0, 150, 100, 50}, "", count);
    ui::AddButton(*canvas, "Dying", {700, 0, 100, 100}, "", count);
    ui::AddText(*canvas, "Label", {900, 0, 100, 100}, "no pointer");

    EXPECT_TRUE(Refused("Canvas/Covered", "covered at its centre by 'Canvas/Panel'"));
    EXPECT_TRUE(Refused("Canvas/Masked/Outside", "masked or scrolled out of view"));
    EXPECT_TRUE(Refused("Canvas/Label", "takes no pointer events"));
    // Fetched before Destroy, because afterwards the path finds no node. No frame runs in between,
    // so the reference can still be tried, and it gets a refusal of its own.
    engine::Node& dying = driver.Get("Canvas/Dying");
    app.Destroy(dying);
    EXPECT_TRUE(Refused("Canvas/Dying", "no node"));
    EXPECT_FALSE(driver.TryClick(dying));
    EXPECT_NE(driver.lastError().find("being destroyed"), std::string::npos);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Driver, ARowScrolledOutOfViewIsRefusedUntilTheWheelBringsItBack)
{
    engine::Node* content = ui::AddScrollList(*canvas, "List", {0, 0, 300, 200}, 0);
    std::vector<int> hit;
    for (int i = 0; i < 6; ++i) {
        // The rows are all added at y 0; the list stacks them 60 apart, which puts Row4 at 240 to
        // 300 in a view 200 high.
        ui::AddButton(*content, "Row" + std::to_string(i), {0, 0, 300, 60}, "", [&hit, i] { hit.push_back(i); });
    }
    EXPECT_TRUE(Refused("Canvas/List/Content/Row4", "masked or scrolled out of view"));
    ASSERT_TRUE(driver.TryScroll("Canvas/List", -200));
    // Six rows make 360, so the content can move up by 360 - 200 = 160 at most, not the 200 asked
    // for. Row4's centre is then at 270 - 160 = 110, in view.
    EXPECT_FLOAT_EQ(content->position.y, -160.0f);  // kept within the content
    driver.Click("Canvas/List/Content/Row4");
    EXPECT_TRUE(Refused("Canvas/List/Content/Row0", "masked or scrolled out of view"));
    ASSERT_TRUE(driver.TryScroll("Canvas/List/Content/Row3", 500));  // a row passes the wheel to its list
    driver.Click("Canvas/List/Content/Row0");
    EXPECT_EQ(hit, (std::vector<int>{4, 0}));
    ui::AddButton(*canvas, "Plain", {600, 0, 100, 100}, "", nullptr);
    // No list lies above this button to take the wheel.
    EXPECT_FALSE(driver.TryScroll("Canvas/Plain", -10));
}

TEST_F(Driver, ClickablesListsEveryNodeAClickWouldReachNow)
{
    ui::AddButton(*canvas, "A", {0, 0, 100, 100}, "", nullptr);
    ui::AddButton(*canvas, "Off", {100, 0, 100, 100}, "", nullptr)->interactable = false;
    ui::AddButton(*canvas, "Under", {200, 0, 100, 100}, "", nullptr);
    ui::AddImage(*canvas, "Cover", {200, 0, 100, 100}, {0, 0, 0, 1});
    ui::AddInputField(*canvas, "Name", {0, 200, 300, 50}, "");
    engine::Node* hidden = ui::AddGroup(*canvas, "Hidden", {0, 300, 100, 100});
    ui::AddButton(*hidden, "B", {0, 0, 100, 100}, "", nullptr);
    hidden->SetActive(false);
    std::vector<std::string> paths;
    for (engine::Node* n : driver.Clickables()) {
        paths.push_back(n->Path());
    }
    // Off is not interactable, Under is covered, Cover takes no pointer and B sits in a hidden
    // group. An input field counts as clickable.
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/A", "Canvas/Name"}));
}

TEST_F(Driver, TypingCanReplaceAPrefilledText)
{
    auto* field = ui::AddInputField(*canvas, "Team", {0, 0, 300, 50}, "");
    // The ä takes two bytes in UTF-8, so the text has fewer characters than bytes; replacing it
    // must leave nothing of it behind.
    field->SetTextWithoutNotify("Old näme");
    std::vector<std::string> ends;
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    ASSERT_TRUE(driver.TryReplaceText("Canvas/Team", "New"));
    EXPECT_EQ(field->text(), "New");
    // Typing appends to the text already there, and without a third argument it also ends the
    // edit.
    ASSERT_TRUE(driver.TryType("Canvas/Team", " one"));
    EXPECT_EQ(field->text(), "New one");
    EXPECT_EQ(ends, (std::vector<std::string>{"New", "New one"}));
    ui::AddButton(*canvas, "NotAField", {0, 100, 100, 50}, "", nullptr);
    EXPECT_FALSE(driver.TryReplaceText("Canvas/NotAField", "x"));
}

TEST_F(Driver, AFillIsReadOnTheBarOrOnItsFillImage)
{
    ui::AddFillBar(*canvas, "Bar", {0, 0, 200, 20}, {0, 0, 0, 1}, {0, 1, 0, 1}, 0.4f);
    EXPECT_FLOAT_EQ(driver.ReadFill("Canvas/Bar"), 0.4f);
    EXPECT_FLOAT_EQ(driver.ReadFill("Canvas/Bar/Fill"), 0.4f);
    ui::AddImage(*canvas, "Picture", {0, 100, 50, 50}, {1, 1, 1, 1});
    // An image that is not a fill throws instead of giving a number that could pass for a reading.
    EXPECT_THROW(driver.ReadFill("Canvas/Picture"), std::runtime_error);
}

}  // namespace
