#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/point.h"

namespace engine {

class App;

// One object of the scene tree: a name, a tag, an active flag, a parent,
// children in order, a 2D placement and components. Nodes are owned by their
// parent; the scene (or the app, for objects kept across loads) owns the roots.
//
// Widgets read `position` as the top-left corner relative to the parent's
// top-left and `size` as their rectangle, both in canvas pixels; field objects
// read `position` in world units. A negative scale mirrors the drawing.
class Node {
public:
    Node(App& app, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /* TREE */
    Node* AddChild(std::string name);
    // Moves this node under `parent` (kept last among its children).
    void SetParent(Node& parent);
    Node* parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t i) const { return *children_.at(i); }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // The place among the siblings that are not being destroyed (a row list
    // rebuilt inside one handler counts only its new rows); 0 for a root.
    size_t IndexInParent() const;
    // Draw order among siblings: the last child is drawn on top.
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /* LOOKUP */
    // Walks a "/"-separated path of child names; null at the first miss.
    // Nodes being destroyed this frame are passed over, so a name reused by a
    // rebuild inside one handler finds the new node.
    Node* Find(std::string_view path) const;
    // As Find, but a miss throws std::runtime_error naming the path and this node.
    Node& Require(std::string_view path) const;
    // Names from the root down, "/"-separated (the scene root itself is left out).
    std::string Path() const;

    /* STATE */
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return active_; }
    // Showing a node wakes components that were created while it was hidden.
    void SetActive(bool active);
    bool ActiveInHierarchy() const;
    // Set once destruction was requested (it lands at the end of the frame).
    bool destroyed() const { return destroyRequested_; }
    App& app() const { return *app_; }

    /* PLACEMENT */
    Point2 WorldPosition() const;
    void SetWorldPosition(Point2 world);
    Point2 WorldScale() const;

    /* COMPONENTS */
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed()) {
                return t;
            }
        }
        return nullptr;
    }
    // This node first, then its descendants depth first, hidden ones included.
    template <typename T>
    T* GetComponentInChildren() const
    {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out) const
    {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed()) {
                out.push_back(t);
            }
        }
        for (const auto& child : children_) {
            child->GetComponentsInChildren(out);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    std::string tag;
    Point2 position;
    Point2 scale{1, 1};
    Point2 size;

private:
    friend class App;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();

    App* app_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyRequested_ = false;
    // ActiveInHierarchy as of the app's hierarchy change `activeAsOf_`.
    mutable uint64_t activeAsOf_ = 0;
    mutable bool activeInHierarchy_ = false;
};

// The name the on-field and card operations give a node's placement.
using SceneNode = Node;

}  // namespace engine
