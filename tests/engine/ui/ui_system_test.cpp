/*
 * Raw presses and releases at fixed points check what the UiSystem delivers to a widget whose
 * interactable flag is off, or changes between press and release. The button's own handler and a
 * PointerLog on each widget's node write to one shared log, so the order of events can be compared
 * as well as their presence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;

// The log pointer has to be set before any pointer event arrives, since the handlers use it
// unchecked.
struct PointerLog : engine::Component {
    std::vector<std::string>* log = nullptr;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { log->push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { log->push_back("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { log->push_back("click"); }
};

// Raw pointer input, past the driver's own refusals: the UI system itself
// must keep presses and releases away from widgets that are switched off.
class UiGuard : public ::testing::Test {
protected:
    UiGuard() : driver(app)
    {
        engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
        button = ui::AddButton(*canvas, "B", {0, 0, 100, 100}, "", [this] { log.push_back("onClick"); });
        field = ui::AddInputField(*canvas, "F", {0, 200, 100, 50}, "");
        button->node().AddComponent<PointerLog>()->log = &log;
        field->node().AddComponent<PointerLog>()->log = &log;
    }
    void ClickAt(engine::Point2 p)
    {
        driver.PointerDown(p);
        driver.PointerUp(p);
    }

    engine::App app;
    engine::TestDriver driver;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    std::vector<std::string> log;
};

TEST_F(UiGuard, APressOrReleaseOnANodeThatIsNotInteractableDoesNothing)
{
    button->interactable = false;
    ClickAt({50, 50});
    field->interactable = false;
    ClickAt({50, 225});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(field->focused());
    // A release over it after a press elsewhere is no click either.
    button->interactable = true;
    // Nothing lies under this point. The button is switched off before the release reaches it.
    driver.PointerDown({500, 500});
    button->interactable = false;
    driver.PointerUp({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(UiGuard, APressOnANodeSwitchedOffWhileHeldEndsWithoutAClick)
{
    driver.PointerDown({50, 50});
    EXPECT_TRUE(button->held());
    button->interactable = false;
    driver.PointerUp({50, 50});
    EXPECT_FALSE(button->held());
    // The release is still delivered, which lets the button drop its held state, but neither
    // onClick nor click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    button->interactable = true;
    ClickAt({50, 50});
    // The second press runs its full course, so nothing is left over from the broken one. The
    // button's handler comes before the watcher's click; the button was also put on the node
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up", "onClick", "click"}));
}

}  // namespace
