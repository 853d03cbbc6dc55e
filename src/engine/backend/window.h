#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/input.h"
#include "engine/scene/point.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class App;

// A frame the window has drawn and not yet shown, as a script running the
// window sees it: it may click as the mouse would, keep the picture, or
// close the window.
class WindowFrame {
public:
    WindowFrame(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Queues a left click at a point of the 1280 x 720 canvas in the
    // window's own events (read at the next frame, like the mouse's).
    void Click(Point2 canvas);
    // Queues a press and release of the key in the window's own events.
    void PressKey(ControlKey key);
    // The frame as drawn, at the window's size; false with the reason.
    bool SavePng(const std::string& path, std::string& error) const;
    // The window closes after this frame.
    void Close() { closing_ = true; }
    bool closing() const { return closing_; }

    int64_t drawn = 0;  // frames drawn before this one

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool closing_ = false;
};

struct WindowOptions {
    std::string title = "Pennantry";
    int width = 1280;
    int height = 720;
    // Called with each frame drawn, before it is shown.
    std::function<void(WindowFrame&)> afterDraw;
};

// Runs the app in a resizable window until it is closed or the game quits:
// whole logical frames at 60 per second of real time, the 1280 x 720 canvas
// scaled and letterboxed, mouse and touch as one pointer, the keyboard for
// the focused input and the control keys (space and the arrows), sound
// through the mixer, outside links through the desktop's handler. Returns
// the exit code: 0 on a normal close, 2 (with a message) when there is no
// display.
int RunWindow(App& app, const WindowOptions& options = {});

}  // namespace engine
