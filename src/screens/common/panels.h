#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/rect.h"
#include "screens/common/screen_style.h"

namespace engine {
class Button;
class Node;
class Scene;
class Text;
}  // namespace engine

namespace pennantry {

// The frame every screen is built in: a canvas "Canvas" of 1280 x 720 with
// the page colour behind everything ("Background", which takes no pointer).
engine::Node& AddScreenCanvas(engine::Scene& scene);

// A white panel with a bold title ("Title") along its top; content goes
// under the returned node, below `kPanelTitleHeight`.
struct TitledPanel {
    engine::Node* node = nullptr;
    engine::Text* title = nullptr;
};
inline constexpr float kPanelTitleHeight = 48;
TitledPanel AddTitledPanel(engine::Node& parent, std::string name, engine::Rect rect, std::string title);

// A prompt over the whole screen: a dim cover named `name` that takes every
// pointer press, with a titled panel "Panel" at `panel` (canvas pixels)
// carrying a wrapped message "Message". Hidden until the screen shows it;
// its buttons go under `.panel.node`.
struct Modal {
    engine::Node* cover = nullptr;
    TitledPanel panel;
    engine::Text* message = nullptr;
};
Modal AddModal(engine::Node& canvas, std::string name, engine::Rect panel, std::string title, std::string message);

// A yes/no prompt (a Modal at the middle of the screen) whose message the
// screen writes: "Confirm" labelled `confirmLabel` and "Cancel", which Escape
// presses too, under its panel.
struct ConfirmPrompt {
    engine::Node* cover = nullptr;
    engine::Text* message = nullptr;
    engine::Button* confirm = nullptr;
};
ConfirmPrompt AddConfirmPrompt(engine::Node& parent, std::string name, std::string title, std::string confirmLabel,
                               std::function<void()> onConfirm, std::function<void()> onCancel);

// A menu page's top row: its title ("Title"), a line under it ("Subtitle")
// and a "Back" button at the right, which Escape presses too.
engine::Button* AddPageHeader(engine::Node& canvas, std::string title, std::string subtitle,
                              std::function<void()> onBack);

// The page's one big green button at the bottom right (Continue, Save), with
// its large white caption.
engine::Button* AddMainAction(engine::Node& canvas, std::string name, std::string label,
                              std::function<void()> onClick);

// A panel's button in `color`, its caption white at `fontSize`.
engine::Button* AddActionButton(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                                std::function<void()> onClick, engine::Color color = style::kAction,
                                int fontSize = style::kBodySize);

// Puts `panels` away as the scene wakes, before its first frame. The screen
// builds them shown so that every widget under them wakes with the scene (one
// hidden from the build on would wait to wake, looked at every frame); the
// hider is made last, so it wakes last. Call it at the end of the builder.
void PutPanelsAwayOnWake(engine::Scene& scene, std::vector<engine::Node*> panels);

// The label "Text" of a button made by engine::ui::AddButton.
engine::Text* ButtonCaption(engine::Button* button);

}  // namespace pennantry
