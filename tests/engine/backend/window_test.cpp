#include "engine/backend/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/desktop_link_opener.h"
#include "engine/core/outside_link.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

namespace ui = engine::ui;

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void Click(int x, int y)
{
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
}

void Key(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    Push(e);
}

void ControlKey(SDL_Keycode key, Uint32 type, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    Push(e);
}

void TypeText(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    Push(e);
}

// The window without a display, drawn by SDL's software renderer: the GL
// driver's threads and the thread storage of its unloaded libraries make the
// address sanitizer's leak check crash at exit, and these tests are about
// events, not drawing.
void UseOffscreenWindow()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Runs a scripted step in every frame of the window's loop.
struct Script : engine::Component {
    std::function<void(int frame)> step;
    int frame = 0;
    void Update() override { step(++frame); }
    void OnApplicationFocus(bool focused) override { focusEvents.push_back(focused); }
    std::vector<bool> focusEvents;
};

// The desktop backend end to end: SDL's own events, pushed into its queue
// under the offscreen video driver, reach the widgets as the mouse, the
// wheel, the keyboard and the window's focus.
TEST(Window, SdlEventsReachTheWidgetsThroughTheDesktopLoop)
{
    UseOffscreenWindow();
    engine::App app;
    engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
    std::vector<std::string> clicks;
    ui::AddButton(*canvas, "Go", {0, 0, 200, 100}, "Go", [&] { clicks.push_back("go"); });
    auto* save = ui::AddButton(*canvas, "Save", {0, 600, 200, 100}, "Save", [&] { clicks.push_back("save"); });
    auto* name = ui::AddInputField(*canvas, "Name", {300, 0, 300, 50}, "");
    auto* code = ui::AddInputField(*canvas, "Code", {300, 100, 300, 50}, "");
    code->SetTextWithoutNotify("NYC");
    engine::Node* rows = ui::AddScrollList(*canvas, "List", {700, 0, 300, 200}, 0);
    for (int i = 0; i < 6; ++i) {
        ui::AddImage(*rows, "Row" + std::to_string(i), {0, 0, 300, 60}, {1, 1, 1, 1});
    }
    app.system<engine::UiSystem>().SetDefaultButton(save);
    bool desktopLinks = false;
    auto* script = app.scene().Add("Script")->AddComponent<Script>();
    script->step = [&](int frame) {
        if (frame == 1) {
            desktopLinks = dynamic_cast<engine::DesktopLinkOpener*>(&engine::CurrentLinkOpener()) != nullptr;
            Click(100, 50);
            Click(450, 25);
            TypeText("Ab");
            Key(SDLK_BACKSPACE);
            Key(SDLK_TAB);  // on to "Code", which keeps "NYC"
            TypeText("X");
            Key(SDLK_ESCAPE);
            Key(SDLK_RETURN);
            SDL_Event move{};
            move.type = SDL_MOUSEMOTION;
            move.motion.x = 850;
            move.motion.y = 100;
            Push(move);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.y = -1;
            Push(wheel);
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            Push(focus);
        } else if (frame == 4) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        } else if (frame > 60) {
            app.Quit();  // the events never came back: end rather than hang
        }
    };
    ASSERT_EQ(engine::RunWindow(app), 0);
    EXPECT_LT(script->frame, 60);
    EXPECT_TRUE(desktopLinks);
    EXPECT_NE(dynamic_cast<engine::LinkRecorder*>(&engine::CurrentLinkOpener()), nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"go", "save"}));
    EXPECT_EQ(name->text(), "A");
    EXPECT_EQ(code->text(), "NYC");
    EXPECT_FLOAT_EQ(rows->position.y, -40.0f);
    ASSERT_FALSE(script->focusEvents.empty());
    EXPECT_FALSE(script->focusEvents.back());
}

// Space and the arrows reach the buttons bound to them, pressed once however
// long the system repeats them, and a key held when the window loses the
// focus is let go.
TEST(Window, ControlKeysPressAndHoldTheirButtonsAndLetGoWhenTheFocusGoes)
{
    UseOffscreenWindow();
    engine::App app;
    engine::Node* canvas = ui::AddCanvas(app.scene().root(), "Canvas");
    int swings = 0;
    auto* swing = ui::AddButton(*canvas, "Swing", {0, 0, 200, 100}, "Swing", [&] { swings += 1; });
    auto* advance = ui::AddButton(*canvas, "Advance", {300, 0, 200, 100}, "Advance", nullptr);
    engine::UiSystem& system = app.system<engine::UiSystem>();
    system.AddKeyShortcut(engine::ControlKey::Space, swing);
    system.AddKeyShortcut(engine::ControlKey::Right, advance);
    // Each step waits for the window to hand over the events of the one
    // before: a busy machine runs several frames between two reads.
    enum class Step { Keys, Held, LetGo, Done } step = Step::Keys;
    auto* script = app.scene().Add("Script")->AddComponent<Script>();
    script->step = [&](int frame) {
        if (step == Step::Keys) {
            ControlKey(SDLK_SPACE, SDL_KEYDOWN);
            ControlKey(SDLK_SPACE, SDL_KEYDOWN, 1);
            ControlKey(SDLK_SPACE, SDL_KEYDOWN, 1);
            ControlKey(SDLK_SPACE, SDL_KEYUP);
            ControlKey(SDLK_RIGHT, SDL_KEYDOWN);
            step = Step::Held;
        } else if (step == Step::Held && advance->held()) {
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            Push(focus);
            step = Step::LetGo;
        } else if (step == Step::LetGo && !advance->held()) {
            step = Step::Done;
            app.Quit();
        } else if (frame > 600) {
            app.Quit();  // the events never came: end rather than hang
        }
    };
    ASSERT_EQ(engine::RunWindow(app), 0);
    EXPECT_EQ(step, Step::Done);
    EXPECT_EQ(swings, 1);
    EXPECT_FALSE(swing->held());
}

}  // namespace
