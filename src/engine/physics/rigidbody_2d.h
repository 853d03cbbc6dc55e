#pragma once

#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/point.h"

namespace engine {

class PhysicsSystem;

// A code-moved body on a scene node: each fixed step it starts from where the
// node stands (so game code may also place the node), adds gravity and the
// pending force to its velocity and moves the node by it. A hidden node's
// body keeps its velocity and does not move.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(float gravityScaleIn) : gravityScale(gravityScaleIn) {}

    void Awake() override;
    void OnDestroy() override;

    Point2 velocity() const;
    void SetVelocity(Point2 v);
    void AddForce(Point2 force, ForceMode mode = ForceMode::Force);
    BodyId id() const { return id_; }

    // Read on Awake; afterwards through the world's Body.
    float gravityScale = 0;
    float mass = 1;

private:
    friend class PhysicsSystem;

    PhysicsSystem* system_ = nullptr;
    BodyId id_;
    // Set before Awake (a template's bat thrown at once) and applied then.
    Point2 pendingVelocity_;
    Point2 pendingForce_;
};

}  // namespace engine
