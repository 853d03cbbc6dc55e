// The control keys: a key works the buttons bound to it as a pointer on the
// button would, pressed at once and held until released.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;
using engine::ControlKey;

// What a button's other component hears, as the runners' hold buttons do.
struct HoldLog : engine::Component {
    std::string name;
    // Null until Bound sets it, which has to happen before the first press, as both handlers use
    // it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const engine::PointerEvent&) override { log->push_back(name + " down"); }
    void OnPointerUp(const engine::PointerEvent&) override { log->push_back(name + " up"); }
};

// Gives each test its own app, a driver that plays the input and a canvas for the buttons. Hold
// events and clicks go to one log, so their relative order can be compared.
class ControlKeys : public ::testing::Test {
protected:
    ControlKeys() : driver(app) { canvas = ui::AddCanvas(app.scene().root(), "Canvas"); }

    engine::Button* Bound(const std::string& name, float x, std::initializer_list<ControlKey> keys)
    {
        // The click logs the bare name, next to the hold log's "down" and "up" lines. The name is
        // copied into the callback, which runs long after the parameter is gone.
        auto* b = ui::AddButton(*canvas, name, {x, 400, 200, 100}, name, [this, name] { log.push_back(name); });
        auto* hold = b->node().AddComponent<HoldLog>();
        hold->name = name;
        hold->log = &log;
        for (const ControlKey k : keys) {
            // The order of these calls decides which button a shared key reaches first.
            system().AddKeyShortcut(k, b);
        }
        return b;
    }
    engine::UiSystem& system() { return app.system<engine::UiSystem>(); }

    engine::App app;
    // Must stay below app, since members are built in the order they are declared and the driver
    // takes app in its constructor.
    engine::TestDriver driver;
    engine::Node* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(ControlKeys, APressClicksAtOnceAndTheButtonStaysHeldUntilTheKeyComesUp)
{
    engine::Button* go = Bound("Go", 0, {ControlKey::Space});
    driver.HoldKey(ControlKey::Space);
    // The click comes with the press, not the release, and "Go up" is missing because the key is
    // still down.
    EXPECT_EQ(log, (std::vector<std::string>{"Go down", "Go"}));
    EXPECT_TRUE(go->held());
    driver.HoldKey(ControlKey::Space);  // down again without coming up: no new press
    driver.HoldKey(ControlKey::Right);  // bound to nothing
    driver.ReleaseKey(ControlKey::Space);
    EXPECT_FALSE(go->held());
    driver.ReleaseKey(ControlKey::Space);  // up again: nothing held
    driver.PressKey(ControlKey::Space);
    // Two full presses only: the repeated press, the unbound key and the second release added
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Go down", "Go", "Go up", "Go down", "Go", "Go up"}));
}

TEST_F(ControlKeys, APressReachesTheFirstBoundButtonAPointerCouldPressAndNoOther)
{
    engine::Button* swing = Bound("Swing", 0, {ControlKey::Space});
    // Placed clear of Swing, which ends at x 200, so neither button covers the other.
    engine::Button* pitch = Bound("Pitch", 300, {ControlKey::Space});
    struct Case {
        const char* what;
        bool swingShown;
        bool swingOn;
        bool pitchShown;
        bool covered;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"both could: the first bound", true, true, true, false, {"Swing down", "Swing", "Swing up"}},
        {"the first hidden", false, true, true, false, {"Pitch down", "Pitch", "Pitch up"}},
        {"the first switched off", true, false, true, false, {"Pitch down", "Pitch", "Pitch up"}},
        {"neither shown", false, true, false, false, {}},
        {"a panel over both", true, true, true, true, {}},
    };
    // Added after the buttons and as large as the whole canvas area they use, so it lies over
    // both. The cases switch it on and off.
    engine::Image* cover = ui::AddImage(*canvas, "Cover", {0, 0, 1280, 720}, {0, 0, 0, 0.5f});
    for (const Case& c : cases) {
        // Sets all four states for each case, so nothing carries over from the one before, and
        // clears the log last.
        swing->node().SetActive(c.swingShown);
        swing->interactable = c.swingOn;
        pitch->node().SetActive(c.pitchShown);
        cover->node().SetActive(c.covered);
        log.clear();
        driver.PressKey(ControlKey::Space);
        EXPECT_EQ(log, c.heard) << c.what;
    }
}

TEST_F(ControlKeys, KeysDoNotReachTheButtonsWhileAnInputHasTheFocus)
{
    Bound("Go", 0, {ControlKey::Space});
    auto* field = ui::AddInputField(*canvas, "Name", {0, 0, 300, 50}, "");
    // The edit is left open, so the field keeps the focus until Enter below.
    ASSERT_TRUE(driver.TryType("Canvas/Name", "Al", false));
    driver.PressKey(ControlKey::Space);
    EXPECT_TRUE(log.empty());
    // The space key did not add to the text either.
    EXPECT_EQ(field->text(), "Al");
    driver.PressKey(engine::TestDriver::Key::Enter);  // the edit ends
    driver.PressKey(ControlKey::Space);
    EXPECT_EQ(log, (std::vector<std::string>{"Go down", "Go", "Go up"}));
}

TEST_F(ControlKeys, TwoKeysOnOneButtonHoldItUntilTheLastComesUp)
{
    engine::Button* advance = Bound("Advance", 0, {ControlKey::Right, ControlKey::Up});
    driver.HoldKey(ControlKey::Right);
    driver.HoldKey(ControlKey::Up);
    driver.ReleaseKey(ControlKey::Right);
    // Right has come up but Up still holds the button. The second key added no press or click of
    // its own, so the log shows a single one.
    EXPECT_TRUE(advance->held());
    driver.ReleaseKey(ControlKey::Up);
    EXPECT_FALSE(advance->held());
    EXPECT_EQ(log, (std::vector<std::string>{"Advance down", "Advance", "Advance up"}));
}

TEST_F(ControlKeys, AButtonSwitchedOffWhileHeldHearsTheKeyComeUpAndNothingMore)
{
    engine::Button* advance = Bound("Advance", 0, {ControlKey::Right});
    driver.HoldKey(ControlKey::Right);
    // Switching it off does not cut the hold short: the release is still heard, so a component
    // that began something on "down" gets its "up". Only the next press is refused.
    advance->interactable = false;
    driver.ReleaseKey(ControlKey::Right);
    EXPECT_FALSE(advance->held());
    driver.PressKey(ControlKey::Right);  // still off
    EXPECT_EQ(log, (std::vector<std::string>{"Advance down", "Advance", "Advance up"}));
}

// Space held through the swing while the ball is hit and the button hidden:
// it is not drawn pushed when it comes back for the next pitch.
TEST_F(ControlKeys, AButtonHiddenWhileHeldByAKeyOrThePointerComesBackUnpushed)
{
    engine::Button* swing = Bound("Swing", 0, {ControlKey::Space});
    for (const bool byKey : {true, false}) {
        if (byKey) {
            driver.HoldKey(ControlKey::Space);
        } else {
            // Presses and stays down until Release, like HoldKey for a key.
            ASSERT_TRUE(driver.TryPress("Canvas/Swing")) << driver.lastError();
        }
        ASSERT_TRUE(swing->held());
        // Hidden before the release, so the release arrives while the button cannot be seen.
        swing->node().SetActive(false);
        if (byKey) {
            driver.ReleaseKey(ControlKey::Space);
        } else {
            driver.Release();
        }
        swing->node().SetActive(true);
        EXPECT_FALSE(swing->held()) << (byKey ? "key" : "pointer");
    }
}

TEST_F(ControlKeys, TheShortcutsAndTheHeldKeysGoWithTheScene)
{
    Bound("Go", 0, {ControlKey::Space});
    driver.HoldKey(ControlKey::Space);
    app.RegisterScene("next", [](engine::Scene&) {});
    app.LoadSceneNow("next");
    driver.ReleaseKey(ControlKey::Space);
    driver.PressKey(ControlKey::Space);
    // No "Go up" follows, since the button went with its scene while held, and the later press
    // finds no shortcut.
    EXPECT_EQ(log, (std::vector<std::string>{"Go down", "Go"}));
}

}  // namespace
