#pragma once

namespace engine {

// Opens the game window and runs until it is closed. Returns the process exit
// code; prints a clear message and returns 2 when no display is available.
int RunWindow(const char* title);

}  // namespace engine
