#pragma once

#include <string>

#include "engine/scene/point.h"

namespace engine {

// The keys that work a game's controls on a desktop. Each is pressed and
// released (a control may be held in between), never repeated while held.
enum class ControlKey { Space, Left, Right, Up, Down };

// One input event as a backend or the test driver queues it; the app hands
// the events of a frame to its systems in the input phase, in arrival order.
// Touch and mouse are the same pointer; positions are canvas pixels, and
// every pointer event finds its widget by hit-testing, for tests too.
// Keys: Backspace, Enter (Submit), Escape (Cancel) and Tab (FocusNext);
// the control keys come as KeyDown and KeyUp, once each per press.
struct InputEvent {
    enum class Kind {
        PointerDown, PointerUp, PointerMove, Scroll, Text,
        Backspace, Submit, Cancel, FocusNext,
        KeyDown, KeyUp
    };
    Kind kind = Kind::PointerMove;
    Point2 position;  // for Kind::Scroll, the wheel movement in canvas pixels
    std::string text;  // UTF-8, for Kind::Text
    ControlKey key = ControlKey::Space;  // for Kind::KeyDown and Kind::KeyUp
};

// The pointer as game code polls it (the batter's swing, the signing pad).
struct PointerState {
    Point2 position;
    bool held = false;
    bool downThisFrame = false;  // went down during this frame's input phase
    bool upThisFrame = false;
};

}  // namespace engine
