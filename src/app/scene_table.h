#pragma once

#include <string>

namespace engine {
class App;
}

namespace pennantry {

// Registers every scene of the game with its builder: the one table of
// scenes (a screen adds its line here).
void RegisterScenes(engine::App& app);

// The scene the game opens with: the home scene once it exists, else "test".
std::string FirstScene(const engine::App& app);

}  // namespace pennantry
