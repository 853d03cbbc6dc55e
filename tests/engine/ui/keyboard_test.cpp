/*
 * Key presses sent through a TestDriver move the focus, end edits and press buttons, and each test
 * compares the outcome with a short list of strings. The fixture puts one canvas into a fresh App;
 * inputs made by Field add name=text to the shared ends list whenever their edit ends, while
 * buttons write to a log local to the test. The default button and the cancel buttons are
 * registered with the UiSystem, and they stop answering once LoadSceneNow has replaced the scene
 * they belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;
using Key = engine::TestDriver::Key;

class Keyboard : public ::testing::Test {
protected:
    Keyboard() : driver(app) { canvas = ui::AddCanvas(app.scene().root(), "Canvas"); }

    engine::InputField* Field(const std::string& name, float y)
    {
        auto* f = ui::AddInputField(*canvas, name, {0, y, 300, 50}, "");
        // The name is captured by value because the listener runs long after this call has
        // returned.
        f->onEndEdit.AddListener([this, name](const std::string& s) { ends.push_back(name + "=" + s); });
        return f;
    }
    engine::UiSystem& system() { return app.system<engine::UiSystem>(); }

    // Declared before driver, which is constructed from it: members are initialised in the order
    // of declaration.
    engine::App app;
    engine::TestDriver driver;
    engine::Node* canvas = nullptr;
    std::vector<std::string> ends;
};

TEST_F(Keyboard, TabMovesTheFocusToTheNextInteractableInputInTreeOrder)
{
    auto* first = Field("First", 0);
    auto* off = Field("Off", 60);
    // Off and the input in the hidden group both stand between First and Last in the tree, so Tab
    // landing on either would show up as a wrong focus. Inside is not switched off itself; its
    // inactive parent is what takes it out.
    off->interactable = false;
    engine::Node* hidden = ui::AddGroup(*canvas, "Hidden", {0, 120, 300, 50});
    ui::AddInputField(*hidden, "Inside", {0, 0, 300, 50}, "");
    hidden->SetActive(false);
    auto* last = Field("Last", 180);

    driver.PressKey(Key::Tab);  // nothing focused: the first input
    EXPECT_EQ(system().focused(), first);
    driver.PressKey(Key::Tab);
    EXPECT_EQ(system().focused(), last);
    driver.PressKey(Key::Tab);  // from the last back to the first
    EXPECT_EQ(system().focused(), first);
    // An edit ends when the focus leaves its field: First on the second Tab, Last on the third.
    // First has the focus again here but has not lost it a second time.
    EXPECT_EQ(ends, (std::vector<std::string>{"First=", "Last="}));
}

TEST_F(Keyboard, EscapeRestoresTheTextTheFieldHadWhenItGainedTheFocus)
{
    auto* field = Field("Name", 0);
    field->SetTextWithoutNotify("Kept");
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    // The final false leaves the edit open, so the keys that follow reach this field. The three
    // letters arrive as one change, KeptABC.
    ASSERT_TRUE(driver.TryType("Canvas/Name", "ABC", false));
    driver.PressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "KeptAB");
    driver.PressKey(Key::Escape);
    EXPECT_EQ(field->text(), "Kept");
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(changes, (std::vector<std::string>{"KeptABC", "KeptAB", "Kept"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Name=Kept"}));
    // The text kept on a later focus is what Escape gives back then.
    ASSERT_TRUE(driver.TryType("Canvas/Name", "!", true));
    ASSERT_TRUE(driver.TryType("Canvas/Name", "?", false));
    driver.PressKey(Key::Escape);
    EXPECT_EQ(field->text(), "Kept!");
}

TEST_F(Keyboard, EnterEndsTheEditAndPressesTheDefaultButtonWhenAPointerCould)
{
    Field("Name", 0);
    std::vector<std::string> log;
    auto* go = ui::AddButton(*canvas, "Go", {0, 100, 200, 60}, "Go", [&] { log.push_back("go"); });
    ends.clear();
    driver.PressKey(Key::Enter);  // no default button yet
    system().SetDefaultButton(go);
    // Ending the edit with true does two things in one step: the field reports Ann and the default
    // button is pressed.
    ASSERT_TRUE(driver.TryType("Canvas/Name", "Ann", true));
    EXPECT_EQ(ends, (std::vector<std::string>{"Name=Ann"}));
    EXPECT_EQ(log, (std::vector<std::string>{"go"}));

    go->interactable = false;
    driver.PressKey(Key::Enter);
    go->interactable = true;
    // Added after the button and covering its rectangle, so a pointer at Go would meet the image
    // first.
    engine::Image* prompt = ui::AddImage(*canvas, "Prompt", {0, 0, 1280, 720}, {0, 0, 0, 0.5f});
    driver.PressKey(Key::Enter);  // a prompt covers it
    prompt->node().SetActive(false);
    driver.PressKey(Key::Enter);
    // Of the four Enter presses since the default button was set, two count: the one that ended
    // the edit and the last. The presses while Go was switched off or covered add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"go", "go"}));

    app.RegisterScene("next", [](engine::Scene&) {});
    app.LoadSceneNow("next");
    driver.PressKey(Key::Enter);  // the default button went with its scene
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Keyboard, EscapeWithNoInputFocusedPressesTheTopmostCancelButtonAPointerCould)
{
    std::vector<std::string> log;
    auto* back = ui::AddButton(*canvas, "Back", {0, 0, 200, 60}, "Back", [&] { log.push_back("back"); });
    engine::Node* prompt = ui::AddGroup(*canvas, "Prompt", {0, 0, 1280, 720});
    ui::AddImage(*prompt, "Cover", {0, 0, 1280, 720}, {0, 0, 0, 0.5f});
    auto* no = ui::AddButton(*prompt, "No", {400, 300, 200, 60}, "No", [&] {
        log.push_back("no");
        prompt->SetActive(false);
    });
    system().AddCancelButton(back);
    system().AddCancelButton(no);
    auto* field = Field("Name", 600);
    prompt->SetActive(false);

    driver.PressKey(Key::Escape);  // the prompt is hidden: Back
    prompt->SetActive(true);
    driver.PressKey(Key::Escape);  // the prompt's No, which hides it; Back is covered meanwhile
    driver.PressKey(Key::Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "no", "back"}));

    // A focused input takes Escape for itself.
    ASSERT_TRUE(driver.TryType("Canvas/Name", "x", false));
    // Back is uncovered at this point, so a fourth log entry would mean that the key had gone past
    // the input.
    driver.PressKey(Key::Escape);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(field->focused());

    app.RegisterScene("next", [](engine::Scene&) {});
    app.LoadSceneNow("next");
    driver.PressKey(Key::Escape);  // the cancel buttons went with their scene
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
