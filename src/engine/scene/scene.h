#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class App;

// One loaded scene: its name and the root whose children are its top-level
// objects. Built by the builder registered under its name; everything in it
// goes when the next scene loads.
class Scene {
public:
    Scene(App& app, std::string name);

    const std::string& name() const { return name_; }
    Node& root() const { return *root_; }
    // Adds a top-level object.
    Node* Add(std::string name) { return root_->AddChild(std::move(name)); }
    Node* Find(std::string_view path) const { return root_->Find(path); }
    Node& Require(std::string_view path) const { return root_->Require(path); }

private:
    friend class App;

    std::string name_;
    std::unique_ptr<Node> root_;
};

// Builds a scene's objects and binds their fields; registered by name.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
