/*
 * Keeps the scene tree: ownership runs down through the child lists, while parent_ points back up
 * without owning. Moving, showing or hiding a node raises the app's hierarchyChanges_ counter,
 * which marks the cached ActiveInHierarchy answers as stale. Moving or showing one then calls
 * AwakesDue, as components below it may have become active. Placement is stored relative to the
 * parent, and world values are worked out up the parent chain on each call.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/app.h"

namespace engine {

Node::Node(App& app, std::string name) : app_(&app), name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::AddChild(std::string name)
{
    auto child = std::make_unique<Node>(*app_, std::move(name));
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// Takes the node out of its parent's list and hands its ownership to the caller; a root, which no
// parent owns, gives null.
std::unique_ptr<Node> Node::Detach()
{
    if (parent_ == nullptr) {
        return nullptr;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moved out before the erase, which would otherwise destroy this node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    ++app_->hierarchyChanges_;
    return self;
}

void Node::SetParent(Node& parent)
{
    // Walks from the new parent up to its root. Meeting this node on the way means the move would
    // close a loop that no root owns.
    for (const Node* p = &parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            throw std::invalid_argument("cannot move node '" + Path() + "' under its own descendant");
        }
    }
    auto self = Detach();
    if (self == nullptr) {
        throw std::invalid_argument("node '" + name_ + "' has no parent to leave");
    }
    self->parent_ = &parent;
    ++app_->hierarchyChanges_;
    parent.children_.push_back(std::move(self));
    app_->AwakesDue();
}

void Node::SetAsLastSibling()
{
    if (parent_ == nullptr) {
        return;
    }
    auto& s = parent_->children_;
    auto it = std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; });
    // Rotating keeps the order of the others: with A B C D, moving B gives A C D B.
    std::rotate(it, it + 1, s.end());
}

void Node::SetAsFirstSibling()
{
    if (parent_ == nullptr) {
        return;
    }
    auto& s = parent_->children_;
    auto it = std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; });
    // The mirror case: with A B C D, moving C gives C A B D.
    std::rotate(s.begin(), it, it + 1);
}

size_t Node::IndexInParent() const
{
    if (parent_ == nullptr) {
        return 0;
    }
    size_t index = 0;
    for (const auto& sibling : parent_->children_) {
        if (sibling.get() == this) {
            break;
        }
        // With siblings X (being destroyed), A and B, asking B gives 1 although it sits at 2 in
        // the list.
        index += sibling->destroyRequested_ ? 0 : 1;
    }
    return index;
}

Node* Node::Find(std::string_view path) const
{
    const Node* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same node as "a/b", and an empty path
        // gives this node itself.
        if (part.empty()) {
            continue;
        }
        const Node* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == part && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<Node*>(at);
}

Node& Node::Require(std::string_view path) const
{
    if (Node* found = Find(path)) {
        return *found;
    }
    const std::string where = Path();
    throw std::runtime_error("no node '" + std::string(path) + "' under '" + (where.empty() ? "(scene root)" : where) +
                             "'");
}

// Collects names upward and joins them in reverse; a node without a parent gives an empty string.
std::string Node::Path() const
{
    std::vector<const std::string*> names;
    for (const Node* n = this; n != nullptr && n->parent_ != nullptr; n = n->parent_) {
        names.push_back(&n->name_);
    }
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) {
            out += '/';
        }
        out += **it;
    }
    return out;
}

void Node::SetActive(bool active)
{
    if (active_ == active) {
        return;
    }
    active_ = active;
    ++app_->hierarchyChanges_;
    if (active) {
        app_->AwakesDue();
    }
}

bool Node::ActiveInHierarchy() const
{
    // Asked for every collider and component many times a frame, while
    // nodes are shown, hidden or moved far more rarely.
    if (activeAsOf_ != app_->hierarchyChanges_) {
        // Asking the parent refreshes its cache too, so siblings asked later stop there. An
        // inactive node answers without asking.
        activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->ActiveInHierarchy());
        activeAsOf_ = app_->hierarchyChanges_;
    }
    return activeInHierarchy_;
}

Point2 Node::WorldScale() const
{
    Point2 s = scale;
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        s = {s.x * p->scale.x, s.y * p->scale.y};
    }
    return s;
}

Point2 Node::WorldPosition() const
{
    if (parent_ == nullptr) {
        return position;
    }
    const Point2 base = parent_->WorldPosition();
    const Point2 s = parent_->WorldScale();
    // The offset is scaled by the ancestors but not by this node's own scale: a parent at 100 with
    // world scale 2 puts position 10 at 120.
    return {base.x + position.x * s.x, base.y + position.y * s.y};
}

void Node::SetWorldPosition(Point2 world)
{
    if (parent_ == nullptr) {
        position = world;
        return;
    }
    const Point2 base = parent_->WorldPosition();
    const Point2 s = parent_->WorldScale();
    // Undoes WorldPosition: world 120 with base 100 and scale 2 gives 10. An axis scaled to zero
    // cannot be undone and gets 0.
    position = {s.x != 0 ? (world.x - base.x) / s.x : 0, s.y != 0 ? (world.y - base.y) / s.y : 0};
}

void Node::Attach(std::unique_ptr<Component> component)
{
    component->node_ = this;
    // Taken before the move empties `component`; the object stays in place when the vector grows.
    Component& c = *component;
    components_.push_back(std::move(component));
    app_->Register(c);
}

}  // namespace engine
