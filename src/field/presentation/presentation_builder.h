#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace pennantry {

struct Ballpark;
class PennantrySettings;

// The presentation of a played game: the four umpires on the field with their
// bubbles on the overlay, the sound player, and the main camera over the
// field beside the scene's hitting camera behind the plate.
void AddGamePresentation(engine::Scene& scene, engine::Node& field, engine::Node& canvas, const Ballpark& park,
                         engine::Node& hittingCamera, const PennantrySettings& settings);

}  // namespace pennantry
