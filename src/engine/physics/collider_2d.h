#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/point.h"

namespace engine {

class PhysicsSystem;

// A trigger on a scene node. Its shape is in the node's own units and follows
// the node's world position and scale (a negative scale mirrors it); its tag
// is the node's tag when it wakes. Contacts reach every component of the node
// as OnTriggerEnter / OnTriggerExit with the other node. A hidden node's
// trigger is out of the world until it is shown again.
//
// Set `shape` and `isStatic` in the builder; the collider is made on Awake.
class Collider2D : public Component, public TriggerListener {
public:
    Collider2D() = default;
    explicit Collider2D(ColliderShape shapeIn, bool isStaticIn = false) : shape(shapeIn), isStatic(isStaticIn) {}

    void Awake() override;
    void OnDestroy() override;

    // Changes the shape (the bat's hitbox grows during a swing).
    void SetShape(const ColliderShape& newShape);
    // A box's full size in the node's units.
    void SetSize(Point2 size);
    // Where the trigger stands now (as of the last fixed step when it moved since).
    Aabb Bounds() const;
    bool OverlapPoint(Point2 world) const;
    ColliderId id() const { return id_; }
    // Its place in the order of overlap events within one pass: the order in
    // which colliders woke (0 before it woke or after it ended). A collider
    // on a node hidden when the scene is built wakes, and takes its place,
    // only when the node is first shown.
    uint64_t sequence() const;

    ColliderShape shape;
    bool isStatic = false;

private:
    friend class PhysicsSystem;

    void OnTriggerEnter(const Collider& self, const Collider& other) override;
    void OnTriggerExit(const Collider& self, const Collider& other) override;
    Pose CurrentPose() const;

    PhysicsSystem* system_ = nullptr;
    ColliderId id_;
};

}  // namespace engine
