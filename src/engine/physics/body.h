#pragma once

#include <functional>

#include "engine/core/vec2.h"
#include "engine/physics/handles.h"

namespace engine {

// How a force is applied: over the next step (velocity += force / mass × dt),
// or at once as an impulse (velocity += impulse / mass).
enum class ForceMode { Force, Impulse };

// How to create a body. Units: world units, seconds.
struct BodyDef {
    Vec2 position;
    Vec2 velocity;            // units per second
    float gravityScale = 0;   // the field is seen from above: only the thrown bat falls
    float mass = 1;           // only divides forces; must be > 0
    // false means hidden: a hidden body keeps its velocity but does not move.
    std::function<bool()> activeQuery;
};

// A code-moved object: velocity, a one-shot force and gravity, integrated in
// the fixed step. There is no solver: bodies never push each other.
class Body {
public:
    BodyId Id() const { return id_; }
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 p) { position_ = p; }
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float s) { gravityScale_ = s; }
    float Mass() const { return mass_; }
    // A force lasts for the next step only; forces added before it sum.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    Vec2 PendingForce() const { return force_; }
    void SetActive(bool active) { enabled_ = active; }
    bool Active() const { return enabled_ && (!activeQuery_ || activeQuery_()); }

private:
    friend class PhysicsWorld;

    BodyId id_;
    Vec2 position_;
    Vec2 velocity_;
    Vec2 force_;
    float gravityScale_ = 0;
    float mass_ = 1;
    bool enabled_ = true;
    std::function<bool()> activeQuery_;
};

}  // namespace engine
