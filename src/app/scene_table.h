#pragma once

#include <string>

namespace engine {
class App;
}

namespace pennantry {

class GameSession;

// Registers every scene of the game with its builder: the one table of
// scenes (a screen adds its line here). Each builder is handed `session`,
// which must outlive `app`. It installs the ballparks that screens show too.
void RegisterScenes(engine::App& app, GameSession& session);

// The scene the game opens with: the home scene once it exists, else "test".
std::string FirstScene(const engine::App& app);

}  // namespace pennantry
