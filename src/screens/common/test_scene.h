#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

// The "test" scene: a gallery of the shared widgets (portraits in several
// uniforms and the free-agent look, summary bars, the Bytes counter, a
// prompt, toggles). Reached only by navigation.
void BuildTestScene(engine::Scene& scene);

}  // namespace pennantry
