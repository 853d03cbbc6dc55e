/*
 * Each widget kind is built on a fresh canvas, worked through the TestDriver or its own methods,
 * and checked by its callbacks, its node geometry or the commands in a DrawList. Click and TryType
 * address a widget by path and can refuse; PointerDown, PointerMove and PointerUp act at a point,
 * whatever is there. Two tests follow a scene load asked for inside a click handler, which takes
 * effect after the handler has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/draw_tree.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

using engine::Rect;
namespace ui = engine::ui;

class Widgets : public ::testing::Test {
protected:
    Widgets() : driver(app) { canvas = ui::AddCanvas(app.scene().root(), "Canvas"); }

    engine::App app;
    engine::TestDriver driver;
    engine::Node* canvas = nullptr;
};

TEST_F(Widgets, ClickRunsTheHandlerAndIsRefusedWhenHiddenOrNotInteractable)
{
    int clicks = 0;
    auto* panel = ui::AddGroup(*canvas, "Panel", {100, 100, 400, 300});
    auto* button = ui::AddButton(*panel, "Go", {10, 10, 200, 60}, "Go", [&] { ++clicks; });
    driver.Click("Canvas/Panel/Go");
    EXPECT_EQ(clicks, 1);

    // The button's own node stays active; hiding its parent is enough to refuse the click.
    panel->SetActive(false);
    EXPECT_FALSE(driver.TryClick("Canvas/Panel/Go"));
    EXPECT_NE(driver.lastError().find("hidden"), std::string::npos);
    panel->SetActive(true);
    button->interactable = false;
    EXPECT_FALSE(driver.TryClick("Canvas/Panel/Go"));
    EXPECT_NE(driver.lastError().find("not interactable"), std::string::npos);
    // Click throws where TryClick would return false, so a plain Click in a test cannot fail
    // unnoticed.
    EXPECT_THROW(driver.Click("Canvas/Panel/Missing"), std::runtime_error);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, PointerHitsTheTopmostWidgetAndImagesBlockWhatIsBelow)
{
    std::vector<std::string> log;
    ui::AddButton(*canvas, "Below", {0, 0, 300, 300}, "", [&] { log.push_back("below"); });
    ui::AddButton(*canvas, "Above", {100, 100, 100, 100}, "", [&] { log.push_back("above"); });
    ui::AddImage(*canvas, "Cover", {0, 250, 300, 50}, {0, 0, 0, 1});
    // Points are used here because a click by path would be refused for a covered widget, and the
    // aim is to see who receives the press.
    auto clickAt = [&](engine::Point2 p) {
        driver.PointerDown(p);
        driver.PointerUp(p);
    };
    // The first point lies in both buttons and goes to the later one; the second lies in Below
    // alone. The third is in Below too, but the image there swallows it, so the log gets no third
    // entry.
    clickAt({150, 150});
    clickAt({20, 20});
    clickAt({20, 270});
    EXPECT_EQ(log, (std::vector<std::string>{"above", "below"}));
}

TEST_F(Widgets, ReleaseOutsideTheButtonIsNoClick)
{
    int clicks = 0;
    ui::AddButton(*canvas, "B", {0, 0, 100, 100}, "", [&] { ++clicks; });
    driver.PointerDown({50, 50});
    driver.PointerUp({500, 500});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, FillAmountIsClamped)
{
    // The starting amount of 1.7 is held to 1 just as a later SetFillAmount would be.
    auto* fill = ui::AddFillBar(*canvas, "Bar", {0, 0, 200, 20}, {0, 0, 0, 1}, {0, 1, 0, 1}, 1.7f);
    EXPECT_FLOAT_EQ(driver.ReadFill("Canvas/Bar/Fill"), 1.0f);
    fill->SetFillAmount(-0.3f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    fill->SetFillAmount(0.25f);
    engine::DrawList list;
    engine::BuildDrawList(app, list);
    // The background, then the bar drawn a quarter wide.
    ASSERT_EQ(list.commands().size(), 2u);
    // A quarter of the bar's 200 is 50.
    EXPECT_FLOAT_EQ(list.commands()[1].dest.w, 50.0f);
}

TEST_F(Widgets, InputReportsChangesAndEndEditAndShowsItsPlaceholder)
{
    auto* field = ui::AddInputField(*canvas, "Name", {0, 0, 300, 50}, "Enter a name");
    field->characterLimit = 5;
    field->acceptChar = [](char32_t c) { return c != ','; };
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    engine::DrawList before;
    engine::BuildDrawList(app, before);
    EXPECT_EQ(before.commands().back().text, "Enter a name");

    // The comma is refused and does not use up the limit of 5: a, b, c, d and e get in, f and g do
    // not. The whole string gives a single change report.
    ASSERT_TRUE(driver.TryType("Canvas/Name", "ab,cdefg"));
    EXPECT_EQ(driver.ReadText("Canvas/Name"), "abcde");
    EXPECT_EQ(changes, (std::vector<std::string>{"abcde"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abcde"}));
    EXPECT_FALSE(field->focused());
}

TEST_F(Widgets, ClickingElsewhereEndsTheEdit)
{
    auto* field = ui::AddInputField(*canvas, "Code", {0, 0, 300, 50}, "");
    ui::AddButton(*canvas, "Other", {0, 200, 100, 100}, "", nullptr);
    int ends = 0;
    field->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    ASSERT_TRUE(driver.TryType("Canvas/Code", "NYC", false));
    EXPECT_TRUE(field->focused());
    // Other has no handler of its own; the press alone takes the focus from the field and ends its
    // edit once.
    driver.Click("Canvas/Other");
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, ColorPickerReportsTheColourUnderThePointer)
{
    auto* picker = ui::AddColorPicker(*canvas, "Picker", {100, 100, 260, 200});
    std::vector<engine::Color> reported;
    picker->onColorChanged.AddListener([&](engine::Color c) { reported.push_back(c); });
    // Hue strip top is red; the square's top-right corner is full saturation and value.
    driver.PointerDown({340, 100});
    driver.PointerUp({340, 100});
    // Just inside the square, which ends at x = 300; the hue strip lies to its right.
    driver.PointerDown({299.9f, 100});
    // Dragging down the square's right edge darkens it.
    driver.PointerMove({299.9f, 200});
    driver.PointerUp({299.9f, 200});
    // One report each for the press on the strip, the press in the corner and the drag; the
    // releases report nothing.
    ASSERT_EQ(reported.size(), 3u);
    // Colours are compared to within 0.02 a channel, and alpha is left out.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    EXPECT_TRUE(near(reported[1], {1, 0, 0, 1}));
    // The drag went from y 100 to 200 in a square 200 high, so the value has dropped by half.
    EXPECT_TRUE(near(reported[2], {0.5f, 0, 0, 1}));
    // A third of the way down the strip is green.
    picker->PickAt({340, 100 + 200.0f / 3});
    // Only the hue changes. Saturation and value stay where the drag left them, hence a green of
    // 0.5 and not 1.
    EXPECT_TRUE(near(reported.back(), {0, 0.5f, 0, 1}));
}

TEST_F(Widgets, ScrollListStacksRowsAndScrollsWithinBounds)
{
    engine::Node* content = ui::AddScrollList(*canvas, "List", {0, 0, 300, 200}, 10);
    for (int i = 0; i < 5; ++i) {
        ui::AddImage(*content, "Row" + std::to_string(i), {0, 0, 300, 60}, {1, 1, 1, 1});
    }
    // The rows are placed by the list's layout, which needs a frame before positions are read.
    driver.Frames(1);
    // Row 1 starts after one row and one gap, 60 + 10. The content is 5 * 60 + 4 * 10 = 340 high,
    // so in a view of 200 it can move up by 140 at most.
    EXPECT_FLOAT_EQ(content->Child(1).position.y, 70.0f);
    EXPECT_FLOAT_EQ(content->size.y, 340.0f);
    auto* scroll = content->parent()->GetComponent<engine::ScrollView>();
    scroll->ScrollBy(-1000);
    EXPECT_FLOAT_EQ(content->position.y, -140.0f);
    scroll->ScrollBy(1000);
    EXPECT_FLOAT_EQ(content->position.y, 0.0f);
}

TEST_F(Widgets, DraggingAButtonInAListScrollsInsteadOfClicking)
{
    int clicks = 0;
    engine::Node* content = ui::AddScrollList(*canvas, "List", {0, 0, 300, 200}, 0);
    for (int i = 0; i < 5; ++i) {
        ui::AddButton(*content, "Row" + std::to_string(i), {0, 0, 300, 60}, "", [&] { ++clicks; });
    }
    driver.Frames(1);
    driver.PointerDown({100, 100});
    // Moving up by 40 carries the content along, so the pointer is still over Row1 when it is
    // released. The click is dropped because of the drag, not because the release missed the
    // button.
    driver.PointerMove({100, 60});
    driver.PointerUp({100, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->position.y, -40.0f);
}

TEST_F(Widgets, LoadRequestedInAHandlerLandsAfterIt)
{
    app.RegisterScene("next", [](engine::Scene& s) { ui::AddCanvas(s.root(), "NextCanvas"); });
    std::string seenInHandler;
    int extraRead = 0;
    ui::AddButton(*canvas, "Go", {0, 0, 100, 100}, "", [&] {
        // This records a request. The handler still runs in the old scene, so the name is still
        // the empty starting one and its own button can be found; replacing the scene at once
        // would remove the button under its running handler.
        app.LoadScene("next");
        seenInHandler = app.sceneName();
        extraRead = app.Find("Canvas/Go") != nullptr ? 1 : 0;
    });
    app.RegisterScene("first", [](engine::Scene&) {});
    driver.Click("Canvas/Go");
    EXPECT_EQ(seenInHandler, "");
    EXPECT_EQ(extraRead, 1);
    // The load has landed by the time Click returns.
    EXPECT_EQ(driver.SceneName(), "next");
    EXPECT_TRUE(driver.Visible("NextCanvas"));
}

TEST_F(Widgets, LastLoadRequestedInAFrameWins)
{
    app.RegisterScene("a", [](engine::Scene& s) { s.Add("A"); });
    app.RegisterScene("b", [](engine::Scene& s) { s.Add("B"); });
    ui::AddButton(*canvas, "Go", {0, 0, 100, 100}, "", [&] {
        app.LoadScene("a");
        app.LoadScene("b");
    });
    driver.Click("Canvas/Go");
    EXPECT_EQ(driver.SceneName(), "b");
    // An unregistered name is refused at the call, not later when the load would land.
    EXPECT_THROW(app.LoadScene("nowhere"), std::invalid_argument);
}

TEST_F(Widgets, ALineBreakTagIsDrawnAsABreakAndKeptInTheText)
{
    ui::AddText(*canvas, "Card", {0, 0, 600, 200}, "Coach, Sam here.<br><br>Who leads the team?");
    engine::DrawList list;
    engine::BuildDrawList(app, list);
    ASSERT_EQ(list.commands().size(), 1u);
    // The break is made for drawing; ReadText below still gives the tags as they were set.
    EXPECT_EQ(list.commands()[0].text, "Coach, Sam here.\n\nWho leads the team?");
    EXPECT_EQ(driver.ReadText("Canvas/Card"), "Coach, Sam here.<br><br>Who leads the team?");
    // The tag inside is replaced and the pieces around it are left as they are. Matching is by
    // case, so the upper-case tag stays in the text.
    EXPECT_EQ(engine::DisplayedText("<br<br>>a<BR>"), "<br\n>a<BR>");
}

struct PushWatcher : engine::Component {
    std::vector<std::string> seen;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { seen.push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { seen.push_back("up"); }
};

TEST_F(Widgets, HoldKeepsThePointerDownUntilRelease)
{
    auto* button = ui::AddButton(*canvas, "Hold", {0, 0, 100, 100}, "", nullptr);
    auto* watcher = button->node().AddComponent<PushWatcher>();
    ASSERT_TRUE(driver.TryPress("Canvas/Hold"));
    driver.Frames(5);
    EXPECT_TRUE(button->held());
    // Five frames of holding bring no second down and no up.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"down"}));
    driver.Release();
    EXPECT_FALSE(button->held());
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
