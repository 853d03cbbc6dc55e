#pragma once

#include "engine/scene/input.h"

namespace engine {

class Node;
class Scene;

// A subsystem plugged into the frame loop of one app: the physics world, the
// animators, the UI event system. Systems are called in the order they were
// added; each hook runs at a fixed place in App::RunFrame.
class System {
public:
    virtual ~System() = default;

    // Once per fixed step, after every component's FixedUpdate: the physics
    // world moves bodies, finds overlaps and delivers exits then enters here
    // (App::DeliverTriggerExit / DeliverTriggerEnter).
    virtual void FixedStep() {}
    // Each input event of the frame, in arrival order, before Update.
    virtual void HandleInput(const InputEvent& event) { (void)event; }
    // The animator phase: after Update and the due continuations.
    virtual void Animate() {}
    // After the end-of-frame work (destroys, scene load), before drawing.
    virtual void Layout() {}
    // A node and its subtree are about to be destroyed, before any of their
    // OnDestroy: the physics world ends their overlaps here, so that partners
    // hear the exits while every component of the departing nodes is there.
    virtual void NodeDestroying(Node& node) { (void)node; }
    // The current scene is about to go (before its objects' OnDestroy).
    virtual void SceneUnloading(Scene& scene) { (void)scene; }
    // A new scene was built and its objects woke.
    virtual void SceneLoaded(Scene& scene) { (void)scene; }
};

}  // namespace engine
