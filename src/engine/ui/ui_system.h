#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/rect.h"
#include "engine/scene/system.h"

namespace engine {

class App;
class Button;
class InputField;
class Node;
class ScrollView;

// The UI event system of an app: finds the widget under the pointer, sends it
// pointer down, drag, up and click, hands the keyboard to the focused input,
// and runs the layout pass. Widgets are hit in reverse drawing order (the one
// drawn on top first); a node takes the pointer when one of its components
// handles it, and an image or text that is a raycast target blocks what lies
// below. Get it with app.system<UiSystem>().
//
// A press on a node that is not interactable does nothing; a press that
// began on an interactable node ends with pointer up there even if the node
// was switched off meanwhile (so it stops looking held), but with no click;
// a button hidden meanwhile hears nothing but stops looking held all the same.
//
// Keys: Backspace edits the focused input; Tab moves the focus to the next
// interactable input in tree order (from the last back to the first);
// Escape gives the focused input back the text it had when it gained the
// focus and ends the edit; Enter ends the edit and then presses the scene's
// default button, if a pointer at its centre could press it. Escape with no
// input focused presses the scene's latest-added cancel button that a
// pointer could press now (a prompt's "No" over the screen's "Back").
//
// Control keys work the buttons bound to them as a pointer on the button
// would: the key's press is the pointer's down and click at once (a swing
// must not wait for the key to come up), its release the pointer's up, so
// a button held by the pointer is held by the key. A press reaches the
// first button bound to the key, in binding order, that a pointer at its
// centre could press now, and none while an input has the focus; two keys
// bound to one button hold it until the last of them is released.
class UiSystem : public System {
public:
    void HandleInput(const InputEvent& event) override;
    void Layout() override;
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;

    // The node that would take a press at `p`, or null.
    Node* ReceiverAt(const App& app, Point2 p) const;
    // Why a pointer at the node's centre would not press it: empty when it
    // would (a live, shown, interactable node that handles the pointer and is
    // the receiver at its own centre), else the reason in a few words.
    std::string PressRefusal(const App& app, const Node& node) const;
    void SetFocus(InputField* field);
    InputField* focused() const;
    // The button Enter presses (null for none); cleared when the scene goes.
    void SetDefaultButton(Button* button);
    // A button Escape presses (back, close, no); all go with the scene.
    void AddCancelButton(Button* button);
    // A key that works the button; all go with the scene.
    void AddKeyShortcut(ControlKey key, Button* button);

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
    void FocusNext(const App& app);
    void Cancel(App& app);
    void Submit(App& app);
    bool PressAlive() const;
    void KeyDown(App& app, ControlKey key);
    void KeyUp(App& app, ControlKey key);

    Press press_;
    bool pressing_ = false;
    InputField* focused_ = nullptr;
    std::weak_ptr<int> focusedAlive_;
    Button* defaultButton_ = nullptr;
    std::weak_ptr<int> defaultButtonAlive_;
    struct CancelButton {
        Button* button;
        std::weak_ptr<int> alive;
    };
    std::vector<CancelButton> cancelButtons_;
    struct KeyShortcut {
        ControlKey key;
        Button* button;
        std::weak_ptr<int> alive;
    };
    std::vector<KeyShortcut> keyShortcuts_;
    // The keys down now that went down on a button, and on which.
    std::vector<KeyShortcut> heldKeys_;
};

// Whether the pointer can reach this node's widgets: shown, not being
// destroyed, and neither a button nor an input on it is switched off.
bool Interactable(const Node& node);
// Whether some live, enabled component of the node takes pointer events.
bool TakesPointer(const Node& node);

}  // namespace engine
