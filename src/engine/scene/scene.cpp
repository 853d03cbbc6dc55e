/*
 * Creates a scene around an unnamed root node without a parent.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(App& app, std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(app, "")) {}

}  // namespace engine
