#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/point.h"

namespace engine {

class App;
class Node;

// Drives an app headless the way a player would, for tests and tools. Paths
// are looked up in the current scene, then among the app-level objects.
// Every action runs one frame, so handlers run in the input phase and scene
// loads land at the end of that frame.
class TestDriver {
public:
    explicit TestDriver(App& app);

    /* ACTIONS: Try* return false and leave the reason in lastError() */
    // A press and release on the widget (refused when it is missing, hidden
    // or not interactable).
    bool TryClick(std::string_view path);
    // As TryClick, but a refusal throws std::runtime_error with the reason.
    void Click(std::string_view path);
    // Pointer down on the widget (held until Release).
    bool TryPress(std::string_view path);
    void Release();
    // Focuses the input, types `text`, and with `submit` presses Enter.
    bool TryType(std::string_view path, std::string_view text, bool submit = true);
    // Raw pointer at a canvas position.
    void PointerDown(Point2 p);
    void PointerMove(Point2 p);
    void PointerUp(Point2 p);
    void Frames(int count);

    /* READING */
    Node& Get(std::string_view path) const;  // throws naming the path
    Node* Find(std::string_view path) const;
    // A Text's text, or an InputField's.
    std::string ReadText(std::string_view path) const;
    float ReadFill(std::string_view path) const;
    Color ReadColor(std::string_view path) const;
    std::string ReadSprite(std::string_view path) const;
    bool Visible(std::string_view path) const;
    bool Interactable(std::string_view path) const;
    const std::string& SceneName() const;

    const std::string& lastError() const { return lastError_; }

private:
    Node* Clickable(std::string_view path);

    App& app_;
    Node* pressed_ = nullptr;
    std::string lastError_;
};

}  // namespace engine
