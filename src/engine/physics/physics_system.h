#pragma once

#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/system.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The scene's side of the physics world: plugged into the app's fixed step
// (after every FixedUpdate), it moves the bodies of Rigidbody2D nodes, places
// every Collider2D where its node now stands, finds the overlaps and delivers
// them to the nodes' components (exits, then enters). Added to an app on
// first use: app.system<PhysicsSystem>().
//
// A destroyed node's triggers end before any of its (or its subtree's)
// components go, so a partner's OnTriggerExit can still read every component
// of the departing node, and other.destroyed() (or an ancestor's, for a
// trigger on a child) tells it the node is going.
// (Destroyed immediately by a listener inside an overlap pass, the exits come
// after that pass, when the node's components are already gone.) A scene
// that unloads runs no trigger handler: its colliders go silently for each
// other, and only an object kept across loads hears its exits.
class PhysicsSystem : public System {
public:
    PhysicsWorld& world() { return world_; }

    void FixedStep() override;
    void NodeDestroying(Node& node) override;
    void SceneUnloading(Scene& scene) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Add(Collider2D* c) { colliders_.push_back(c); }
    void Add(Rigidbody2D* b) { bodies_.push_back(b); }
    void Remove(Collider2D* c);
    void Remove(Rigidbody2D* b);

    PhysicsWorld world_;
    // In creation order; removed ones are nulled and compacted at the next step.
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    bool hasRemoved_ = false;
};

}  // namespace engine
