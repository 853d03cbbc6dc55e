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
class PhysicsSystem : public System {
public:
    PhysicsWorld& world() { return world_; }

    void FixedStep() override;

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
