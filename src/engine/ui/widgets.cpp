/*
 * Builds widgets as nodes with their components already set up. Each helper places a new child at
 * a rectangle relative to its parent and returns the part the caller goes on to use, which for a
 * fill bar or a scroll list is the inner node's and not the outer one's. The nodes belong to the
 * tree, so the returned pointers own nothing.
 */
#include "engine/ui/widgets.h"

#include "engine/gfx/canvas.h"

namespace engine::ui {
namespace {
Node* Place(Node& parent, std::string name, Rect rect)
{
    Node* n = parent.AddChild(std::move(name));
    n->position = {rect.x, rect.y};
    n->size = {rect.w, rect.h};
    return n;
}
}  // namespace

Node* AddCanvas(Node& sceneRoot, std::string name, int sortOrder)
{
    Node* n = Place(sceneRoot, std::move(name), {0, 0, kCanvasWidth, kCanvasHeight});
    n->AddComponent<Canvas>()->sortOrder = sortOrder;
    return n;
}

Node* AddGroup(Node& parent, std::string name, Rect rect) { return Place(parent, std::move(name), rect); }

Image* AddImage(Node& parent, std::string name, Rect rect, Color color, SpriteRef sprite)
{
    auto* img = Place(parent, std::move(name), rect)->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Text* AddText(Node& parent, std::string name, Rect rect, std::string text, int fontSize, TextAlign align)
{
    auto* t = Place(parent, std::move(name), rect)->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->align = align;
    return t;
}

Button* AddButton(Node& parent, std::string name, Rect rect, std::string label, std::function<void()> onClick,
                  SpriteRef background, Color color)
{
    Image* img = AddImage(parent, std::move(name), rect, color, std::move(background));
    Node& node = img->node();
    auto* button = node.AddComponent<Button>();
    // An empty function is left out, because invoking one throws std::bad_function_call.
    if (onClick) {
        button->onClick.AddListener(std::move(onClick));
    }
    if (!label.empty()) {
        // The label covers the whole button. A Text is no raycast target by default, so it does
        // not take the press from the button.
        AddText(node, "Text", {0, 0, rect.w, rect.h}, std::move(label), 26, TextAlign::Center);
    }
    return button;
}

Image* AddFillBar(Node& parent, std::string name, Rect rect, Color back, Color fill, float amount)
{
    Image* bg = AddImage(parent, std::move(name), rect, back);
    // Neither image blocks the pointer, so a bar drawn over a button lets the press through.
    bg->raycastTarget = false;
    Image* bar = AddImage(bg->node(), "Fill", {0, 0, rect.w, rect.h}, fill);
    bar->raycastTarget = false;
    bar->fillMethod = Image::Fill::Horizontal;
    bar->SetFillAmount(amount);
    // The fill image is returned so that the caller can change the amount; the background is its
    // parent node.
    return bar;
}

InputField* AddInputField(Node& parent, std::string name, Rect rect, std::string placeholder, SpriteRef background)
{
    Image* bg = AddImage(parent, std::move(name), rect, Color{1, 1, 1, 1}, std::move(background));
    auto* field = bg->node().AddComponent<InputField>();
    field->placeholder = std::move(placeholder);
    return field;
}

ColorPicker* AddColorPicker(Node& parent, std::string name, Rect rect)
{
    return Place(parent, std::move(name), rect)->AddComponent<ColorPicker>();
}

Node* AddScrollList(Node& parent, std::string name, Rect rect, float spacing)
{
    Node* view = Place(parent, std::move(name), rect);
    view->AddComponent<ScrollView>();
    // Starts with no height; fitContent leaves the height to the layout group. Rows must be added
    // to this returned node, not to the view, to be spaced and scrolled.
    Node* content = Place(*view, "Content", {0, 0, rect.w, 0});
    auto* group = content->AddComponent<LayoutGroup>();
    group->spacing = spacing;
    group->fitContent = true;
    return content;
}

std::vector<Text*> AddLabelGrid(Node& parent, const Grid& grid,
                                const std::function<std::string(int row, int column)>& nameOf, int fontSize,
                                TextAlign align)
{
    std::vector<Text*> labels;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Filled row by row, so a label's index is row * columns + column: with 3 columns, row
            // 1 and column 2 give 5. Zero rows or columns give an empty list.
            labels.push_back(AddText(parent, nameOf(row, column), grid.Cell(row, column), "", fontSize, align));
        }
    }
    return labels;
}

}  // namespace engine::ui
