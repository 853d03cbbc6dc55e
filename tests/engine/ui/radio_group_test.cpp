/*
 * Three toggles that flip themselves are put under one RadioGroup, and the tests check that a
 * single one stays on after clicks, Select calls and the loss of a member. On a press the toggle
 * flips first on its own account; the callback passed to AddMember then writes the group's
 * decision over that flip. State reads the toggles in tab order, and reported collects the indices
 * sent by onSelected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/radio_group.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;

// A toggle as the screens make them: it flips itself on every press, and
// shows itself released when it wakes.
struct FlipToggle : engine::Component {
    bool on = true;
    void Awake() override { on = false; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { on = !on; }
};

class Radio : public ::testing::Test {
protected:
    Radio() : driver(app)
    {
        engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
        app.Instantiate([&] {
            group = canvas->AddComponent<engine::RadioGroup>();
            for (int i = 0; i < 3; ++i) {
                engine::Node& tab =
                    ui::AddImage(*canvas, "Tab" + std::to_string(i), {i * 100.0f, 0, 90, 40}, {1, 1, 1, 1})->node();
                auto* t = tab.AddComponent<FlipToggle>();
                toggles.push_back(t);
                // The pointer is captured by value, since the callback is used long after the loop
                // variable is gone.
                group->AddMember(tab, [t](bool pressed) { t->on = pressed; });
            }
        });
        group->onSelected.AddListener([this](size_t i) { reported.push_back(i); });
    }
    std::vector<bool> State() const
    {
        std::vector<bool> out;
        for (auto* t : toggles) {
            out.push_back(t->on);
        }
        return out;
    }

    engine::App app;
    engine::TestDriver driver;
    engine::RadioGroup* group = nullptr;
    std::vector<FlipToggle*> toggles;
    std::vector<size_t> reported;
};

TEST_F(Radio, ExactlyOneToggleStaysPressedWhateverIsPressed)
{
    group->Select(2);  // before the first frame: shown when the group starts
    driver.Frames(1);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true}));
    driver.Click("Canvas/Tab0");
    EXPECT_EQ(State(), (std::vector<bool>{true, false, false}));
    // The toggle turns itself off on this press, and the group has to turn it on again.
    driver.Click("Canvas/Tab0");  // pressing the pressed one keeps it pressed
    EXPECT_EQ(State(), (std::vector<bool>{true, false, false}));
    group->Select(1);
    EXPECT_EQ(State(), (std::vector<bool>{false, true, false}));
    // Both clicks on Tab0 are reported, even the one that changed nothing; the two Select calls
    // are not.
    EXPECT_EQ(reported, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(group->selected(), 1u);
    EXPECT_THROW(group->Select(3), std::out_of_range);
}

TEST_F(Radio, AMemberDestroyedWithItsRowIsLeftAlone)
{
    // Without a Select call the first member is the one shown pressed.
    driver.Frames(1);
    EXPECT_EQ(State(), (std::vector<bool>{true, false, false}));
    app.Destroy(driver.Get("Canvas/Tab1"));
    driver.Frames(1);
    // State reads through these raw pointers, so the destroyed toggle has to leave the list first.
    // Tab2 then becomes the second entry.
    toggles.erase(toggles.begin() + 1);
    driver.Click("Canvas/Tab2");
    EXPECT_EQ(State(), (std::vector<bool>{false, true}));
}

}  // namespace
