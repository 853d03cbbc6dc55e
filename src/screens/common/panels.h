#pragma once

#include <string>

#include "engine/gfx/rect.h"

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

// The label "Text" of a button made by engine::ui::AddButton.
engine::Text* ButtonCaption(engine::Button* button);

}  // namespace pennantry
