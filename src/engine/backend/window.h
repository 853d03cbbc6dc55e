#pragma once

#include <string>

namespace engine {

class App;

struct WindowOptions {
    std::string title = "Pennantry";
    int width = 1280;
    int height = 720;
};

// Runs the app in a resizable window until it is closed or the game quits:
// whole logical frames at 60 per second of real time, the 1280 x 720 canvas
// scaled and letterboxed, mouse and touch as one pointer, the keyboard for
// the focused input, sound through the mixer, outside links through the
// desktop's handler. Returns the exit code: 0 on a
// normal close, 2 (with a message) when there is no display.
int RunWindow(App& app, const WindowOptions& options = {});

}  // namespace engine
