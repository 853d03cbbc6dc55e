#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace engine::ui {

// Builders for the widgets screens are made of. Each adds one named child at
// `rect` (relative to the parent's top-left, canvas pixels) and returns its
// main component; the node is component->node().

// A screen root: a top-level canvas node covering 1280 x 720.
Node* AddCanvas(Node& sceneRoot, std::string name, int sortOrder = 0);
// A node with no drawing (a group to show and hide).
Node* AddGroup(Node& parent, std::string name, Rect rect);
// A panel or picture: a sprite, or a flat rectangle of `color`.
Image* AddImage(Node& parent, std::string name, Rect rect, Color color, SpriteRef sprite = nullptr);
Text* AddText(Node& parent, std::string name, Rect rect, std::string text, int fontSize = 24,
              TextAlign align = TextAlign::Left);
// A button with a background image and a centred label child named "Text".
Button* AddButton(Node& parent, std::string name, Rect rect, std::string label, std::function<void()> onClick,
                  SpriteRef background = nullptr, Color color = Color{1, 1, 1, 1});
// A horizontal fill bar: a background and a child "Fill" image (returned).
Image* AddFillBar(Node& parent, std::string name, Rect rect, Color back, Color fill, float amount);
InputField* AddInputField(Node& parent, std::string name, Rect rect, std::string placeholder,
                          SpriteRef background = nullptr);
ColorPicker* AddColorPicker(Node& parent, std::string name, Rect rect);
// A clipped vertical list; rows go under the returned content node.
Node* AddScrollList(Node& parent, std::string name, Rect rect, float spacing = 8);
// A label in every cell of `grid` (placed in `parent`), named
// nameOf(row, column) and empty; returned row by row.
std::vector<Text*> AddLabelGrid(Node& parent, const Grid& grid,
                                const std::function<std::string(int row, int column)>& nameOf, int fontSize = 22,
                                TextAlign align = TextAlign::Left);

}  // namespace engine::ui
