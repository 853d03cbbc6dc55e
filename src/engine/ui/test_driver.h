#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/input.h"
#include "engine/scene/point.h"

namespace engine {

class App;
class Node;

// Drives an app headless the way a player would, for tests and tools. Paths
// are looked up in the current scene, then among the app-level objects.
// Every action runs one frame, so handlers run in the input phase and scene
// loads land at the end of that frame.
//
// The driver is a pointer: a click is a press and release at the centre of
// the widget, hit-tested like any other. It is refused, before anything is
// sent, unless the node is live and shown, handles the pointer, is
// interactable and is the receiver at its own centre (a covering panel, a
// mask or a list scrolled past it refuses it).
class TestDriver {
public:
    enum class Key { Backspace, Enter, Escape, Tab };

    explicit TestDriver(App& app);

    /* ACTIONS: Try* return false and leave the reason in lastError() */
    bool TryClick(std::string_view path);
    bool TryClick(Node& node);
    // As TryClick, but a refusal throws std::runtime_error with the reason.
    void Click(std::string_view path);
    // Pointer down on the widget (held until Release).
    bool TryPress(std::string_view path);
    // Pointer up where the press went down.
    void Release();
    // Clicks the input, types `text` after what it holds, and with `submit`
    // presses Enter.
    bool TryType(std::string_view path, std::string_view text, bool submit = true);
    // As TryType, but first erases what the input holds with Backspace.
    bool TryReplaceText(std::string_view path, std::string_view text, bool submit = true);
    void PressKey(Key key);
    // A control key pressed and released in one frame, or held down until
    // ReleaseKey (each runs a frame).
    void PressKey(ControlKey key);
    void HoldKey(ControlKey key);
    void ReleaseKey(ControlKey key);
    // The mouse wheel over the centre of the node (a scroll list or a row in
    // one): the list's content moves by `dy` canvas pixels, kept in bounds
    // (negative brings later rows into view). Refused when no shown scroll
    // list takes the wheel there.
    bool TryScroll(std::string_view path, float dy);
    // Raw pointer at a canvas position.
    void PointerDown(Point2 p);
    void PointerMove(Point2 p);
    void PointerUp(Point2 p);
    void Frames(int count);

    /* READING */
    Node& Get(std::string_view path) const;  // throws naming the path
    Node* Find(std::string_view path) const;
    // Every node a click would reach now, in drawing order (the monkey test
    // walks it; paths can repeat where siblings share a name, nodes do not).
    std::vector<Node*> Clickables() const;
    // A Text's text, or an InputField's.
    std::string ReadText(std::string_view path) const;
    // A fill bar's fill, read on the bar or on its "Fill" image.
    float ReadFill(std::string_view path) const;
    Color ReadColor(std::string_view path) const;
    std::string ReadSprite(std::string_view path) const;
    bool Visible(std::string_view path) const;
    bool Interactable(std::string_view path) const;
    const std::string& SceneName() const;

    const std::string& lastError() const { return lastError_; }

private:
    Node* Clickable(std::string_view path);
    bool Refused(const Node& node, std::string_view what);
    void ClickAt(const Node& node);
    bool TypeInto(std::string_view path, std::string_view text, bool submit, bool replace);
    void QueueKey(InputEvent::Kind kind, ControlKey key);

    App& app_;
    bool pressed_ = false;
    Point2 pressedAt_;
    std::string lastError_;
};

}  // namespace engine
