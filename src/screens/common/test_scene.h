#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The "test" scene: a gallery of the shared widgets (portraits in several
// uniforms and the free-agent look, summary bars, the Bytes counter, a
// prompt, toggles), drawn from a small league of its own; the menu music
// follows the session's settings. Reached only by navigation.
void BuildTestScene(engine::Scene& scene, GameSession& session);

}  // namespace pennantry
