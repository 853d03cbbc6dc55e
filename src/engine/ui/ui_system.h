#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/rect.h"
#include "engine/scene/system.h"

namespace engine {

class App;
class InputField;
class Node;
class ScrollView;

// The UI event system of an app: finds the widget under the pointer, sends it
// pointer down, drag, up and click, hands the keyboard to the focused input,
// and runs the layout pass. Widgets are hit in reverse drawing order (the one
// drawn on top first); a node takes the pointer when one of its components
// handles it, and an image or text that is a raycast target blocks what lies
// below. Get it with app.system<UiSystem>().
class UiSystem : public System {
public:
    void HandleInput(const InputEvent& event) override;
    void Layout() override;
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    // The node that would take a press at `p`, or null.
    Node* ReceiverAt(const App& app, Point2 p) const;
    void SetFocus(InputField* field);
    InputField* focused() const;

private:
    struct Press {
        Node* node = nullptr;
        std::weak_ptr<int> alive;
        Point2 start;
        Point2 last;
        bool scrolling = false;
        ScrollView* scroll = nullptr;
        std::weak_ptr<int> scrollAlive;
    };

    void PointerDown(App& app, Node* receiver, Point2 p);
    void PointerMove(App& app, Point2 p);
    void PointerUp(App& app, Node* receiver, Point2 p);
    bool PressAlive() const;

    Press press_;
    bool pressing_ = false;
    InputField* focused_ = nullptr;
    std::weak_ptr<int> focusedAlive_;
};

// Whether the pointer can reach this node's widgets: shown, and neither a
// button nor an input on it is switched off.
bool Interactable(const Node& node);

}  // namespace engine
