#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/point.h"

namespace engine {

class Node;
class Coroutine;

// A pointer event as widgets receive it, in canvas pixels (1280 x 720, y down).
struct PointerEvent {
    Point2 position;
    Point2 delta;  // movement since the last event (drag)
};

// Behaviour attached to a node. The app calls the hooks below; override only
// the ones you need.
//
// Order: Awake runs when the component is created in an active hierarchy,
// otherwise when its node is first shown. Components made by a scene builder,
// a template (App::Instantiate) or inside any hook wake when that returns, so
// the fields it set are already there. Start runs once before the component's first Update, after every
// object of its scene woke. Wake, start, update and fixed-update order is the
// order of creation. A hidden node (itself or an ancestor inactive) gets no
// Update, FixedUpdate, trigger or pointer calls, but keeps its subscriptions.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /* LIFECYCLE */
    virtual void Awake() {}
    virtual void Start() {}
    // The base Update and FixedUpdate mark the component, so that the frame
    // loop stops calling a hook it does not override (an override never
    // calls them).
    virtual void Update() { noUpdate_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    // When the component goes: its node was destroyed or its scene unloaded.
    virtual void OnDestroy() {}

    /* TRIGGERS: called by the physics world after a fixed step */
    virtual void OnTriggerEnter(Node& other) { (void)other; }
    virtual void OnTriggerExit(Node& other) { (void)other; }

    /* APP */
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    /* POINTER: delivered by the UI event system to the node under the pointer */
    virtual void OnPointerDown(const PointerEvent& e) { (void)e; }
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }
    // Down and up on the same node.
    virtual void OnPointerClick(const PointerEvent& e) { (void)e; }
    virtual void OnDrag(const PointerEvent& e) { (void)e; }
    // True when this component takes pointer events, so that the node stops
    // the search for a receiver (buttons, inputs, the colour picker).
    virtual bool HandlesPointer() const { return false; }
    // True when dragging belongs to this component (a picker), so that a
    // scroll view around it does not take the drag over.
    virtual bool HandlesDrag() const { return false; }
    // True when the layout pass has work here (a list that stacks its rows,
    // a scroll view), so that it passes over every other widget unasked.
    virtual bool LaysOut() const { return false; }

    /* CONTINUATIONS on the game clock, dropped when this component goes */
    // Runs `fn` in the first frame whose clock reached now + seconds, never in
    // the frame that asked for it.
    void Invoke(double seconds, std::function<void()> fn);
    // Runs `fn` in the next frame's continuation phase.
    void NextFrame(std::function<void()> fn);
    // Runs a coroutine until its first wait; it resumes from the frame loop.
    void StartCoroutine(Coroutine routine);

    /* QUERIES */
    Node& node() const { return *node_; }
    bool destroyed() const { return dead_; }
    // Enabled and on a shown node.
    bool ActiveAndEnabled() const;
    // A token that expires when the component goes (for callbacks held elsewhere).
    std::weak_ptr<int> LifeToken() const { return life_; }
    // Called once when the component goes, after OnDestroy (instance slots use it).
    void AddDestroyHook(std::function<void()> hook) { destroyHooks_.push_back(std::move(hook)); }

    bool enabled = true;

private:
    friend class Node;
    friend class App;

    Node* node_ = nullptr;
    // Creation order, which the frame loop keeps in its lists of hooks.
    uint64_t order_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool dead_ = false;
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::vector<std::function<void()>> destroyHooks_;
};

}  // namespace engine
